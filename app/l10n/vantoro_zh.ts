<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="core_back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="core_close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="core_got_it">
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message id="core_load_failed">
        <source>Failed to load</source>
        <translation>加载失败</translation>
    </message>
    <message id="core_retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
</TS>
