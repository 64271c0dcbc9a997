// TeX to SVG for Qt: MathJax on its lightweight DOM, output shaped for QtSvg, which ignores
// nested <svg> elements, CSS and currentColor-less strokes.
'use strict';

const { mathjax } = require('mathjax-full/js/mathjax.js');
const { TeX } = require('mathjax-full/js/input/tex.js');
const { SVG } = require('mathjax-full/js/output/svg.js');
const { liteAdaptor } = require('mathjax-full/js/adaptors/liteAdaptor.js');
const { RegisterHTMLHandler } = require('mathjax-full/js/handlers/html.js');
const { SVGmo } = require('mathjax-full/js/output/svg/Wrappers/mo.js');
const { SVGmtable } = require('mathjax-full/js/output/svg/Wrappers/mtable.js');
// Packages load by being imported. textmacros stays out: it leaks, and \text{} works without it;
// noundefined too, so an unknown command fails and the answer shows the source.
require('mathjax-full/js/input/tex/base/BaseConfiguration.js');
require('mathjax-full/js/input/tex/ams/AmsConfiguration.js');
require('mathjax-full/js/input/tex/newcommand/NewcommandConfiguration.js');
require('mathjax-full/js/input/tex/boldsymbol/BoldsymbolConfiguration.js');
require('mathjax-full/js/input/tex/braket/BraketConfiguration.js');
require('mathjax-full/js/input/tex/cancel/CancelConfiguration.js');
require('mathjax-full/js/input/tex/color/ColorConfiguration.js');
require('mathjax-full/js/input/tex/enclose/EncloseConfiguration.js');
require('mathjax-full/js/input/tex/unicode/UnicodeConfiguration.js');

// A stretched piece of a delimiter, scaled to fill its span exactly instead of being drawn
// oversized inside a clipping <svg>.
function addStretched(wrapper, n, v, transform) {
    const g = wrapper.svg('g', { transform });
    wrapper.addGlyph(n, v, 0, 0, g);
    wrapper.adaptor.append(wrapper.element, g);
}

SVGmo.prototype.addExtV = function (n, v, H, D, T, B, W) {
    if (!n) return;
    const [h, d, w] = this.getChar(n, v);
    const Y = H + D - Math.max(0, T) - Math.max(0, B);
    if (Y <= 0 || h + d <= 0) return;
    const k = Y / (h + d);
    const x = (W - w) / 2;
    const y = B - D + d * k;
    addStretched(this, n, v,
        `translate(${this.fixed(x)},${this.fixed(y)}) scale(1,${this.jax.fixed(k)})`);
};

SVGmo.prototype.addExtH = function (n, v, W, L, R, x = 0) {
    if (!n) return;
    const w = this.getChar(n, v)[2];
    const X = W - Math.max(0, L) - Math.max(0, R);
    if (X <= 0 || w <= 0) return;
    const k = X / w;
    addStretched(this, n, v,
        `translate(${this.fixed(x + Math.max(0, L))},0) scale(${this.jax.fixed(k)},1)`);
};

// Table rules get their width as an attribute; MathJax sets it from a style sheet.
const setLineThickness = SVGmtable.prototype.setLineThickness;
SVGmtable.prototype.setLineThickness = function (t, style, properties) {
    const result = setLineThickness.call(this, t, style, properties);
    result['stroke-width'] = this.fixed(t);
    delete result['stroke-thickness'];
    return result;
};

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const svg = new SVG({ fontCache: 'none' });

// Each formula gets a TeX reader of its own, so what one formula defines (\def, \newcommand,
// \definecolor, \DeclareMathOperator, \label) never reaches another.
function freshDocument() {
    const tex = new TeX({
        packages: ['base', 'ams', 'newcommand', 'boldsymbol', 'braket', 'cancel',
                   'color', 'enclose', 'unicode'],
        // An error becomes an exception, so the caller can show the source instead.
        formatError: (_jax, error) => { throw error; },
    });
    return mathjax.document('', { InputJax: tex, OutputJax: svg });
}

// The SVG text with its size in em, read from its view box (y runs down from the top of
// the ink, the baseline at 0): width, height above the baseline and depth below it.
function draw(source, display) {
    const html = freshDocument();
    const node = html.convert(source, { display, em: 16, ex: 8, containerWidth: 80 * 16 });
    const root = adaptor.firstChild(node);
    if (adaptor.kind(root) !== 'svg') throw new Error('No drawing');
    const [, top, width, height] = adaptor.getAttribute(root, 'viewBox').split(' ').map(Number);
    adaptor.setAttribute(root, 'xmlns', 'http://www.w3.org/2000/svg');
    adaptor.removeAttribute(root, 'style');
    adaptor.removeAttribute(root, 'role');
    adaptor.removeAttribute(root, 'focusable');
    return {
        svg: adaptor.outerHTML(root),
        width: width / 1000,
        ascent: -top / 1000,
        descent: (top + height) / 1000,
    };
}

// The build declares `texToSvg` in the script's global scope (Qt's engine has no globalThis).
// Errors come back as a reason: Qt's engine does not tell a call's exception from its result.
texToSvg = function (source, display) {
    try {
        return draw(source, display);
    } catch (error) {
        return { error: String((error && error.message) || error) };
    }
};
