<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="core_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="core_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="core_got_it">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="core_load_failed">
        <source>Failed to load</source>
        <translation>Failed to load</translation>
    </message>
    <message id="core_retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
</TS>
