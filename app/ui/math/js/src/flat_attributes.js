// MathJax's node attributes as flat own-property maps. The original chains four objects through
// prototypes, and every look-up walks that chain, which Qt's JS engine does slowly; here a look-up
// checks each level by hand and the class defaults are shared instead of copied per node.
'use strict';

const INHERIT = '_inherit_';
const hasOwn = Object.prototype.hasOwnProperty;
// The chained form of each class's defaults, built once, for the callers that read it whole.
const chainedDefaults = new Map();

class Attributes {
    constructor(defaults, global) {
        this.global = global;
        this.defaults = defaults;
        this.inherited = {};
        this.attributes = {};
    }

    set(name, value) { this.attributes[name] = value; }
    setList(list) { Object.assign(this.attributes, list); }

    get(name) {
        let value;
        if (hasOwn.call(this.attributes, name)) value = this.attributes[name];
        else if (hasOwn.call(this.inherited, name)) value = this.inherited[name];
        else if (hasOwn.call(this.defaults, name)) value = this.defaults[name];
        else value = this.global[name];
        return value === INHERIT ? this.global[name] : value;
    }

    getExplicit(name) {
        return hasOwn.call(this.attributes, name) ? this.attributes[name] : undefined;
    }

    getList(...names) {
        const values = {};
        for (const name of names) values[name] = this.get(name);
        return values;
    }

    setInherited(name, value) { this.inherited[name] = value; }

    getInherited(name) {
        if (hasOwn.call(this.inherited, name)) return this.inherited[name];
        return this.getDefault(name);
    }

    getDefault(name) {
        return hasOwn.call(this.defaults, name) ? this.defaults[name] : this.global[name];
    }

    isSet(name) { return hasOwn.call(this.attributes, name) || hasOwn.call(this.inherited, name); }
    hasDefault(name) { return hasOwn.call(this.defaults, name) || name in this.global; }
    getExplicitNames() { return Object.keys(this.attributes); }
    getInheritedNames() { return Object.keys(this.inherited); }
    getDefaultNames() { return Object.keys(this.defaults); }
    getGlobalNames() { return Object.keys(this.global); }
    getAllAttributes() { return this.attributes; }
    getAllInherited() { return this.inherited; }

    getAllDefaults() {
        let chained = chainedDefaults.get(this.defaults);
        if (!chained) {
            chained = Object.assign(Object.create(this.global), this.defaults);
            chainedDefaults.set(this.defaults, chained);
        }
        return chained;
    }

    getAllGlobals() { return this.global; }
}

exports.INHERIT = INHERIT;
exports.Attributes = Attributes;
