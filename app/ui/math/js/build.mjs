// Bundles the TeX-to-SVG script for Qt's JS engine: one classic script, no modules.
import * as esbuild from 'esbuild';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [outfile] = process.argv.slice(2);

const flatAttributes = {
    name: 'flat-attributes',
    setup(build) {
        build.onResolve({ filter: /\/Attributes\.js$/ }, (args) =>
            args.importer.includes(path.join('core', 'MmlTree'))
                ? { path: path.join(here, 'src', 'flat_attributes.js') }
                : undefined);
    },
};

await esbuild.build({
    entryPoints: [path.join(here, 'src', 'tex_to_svg.js')],
    bundle: true,
    format: 'iife',
    platform: 'neutral',
    target: 'es2016',
    minify: true,
    legalComments: 'eof',
    banner: { js: 'var texToSvg;' },
    outfile,
    plugins: [flatAttributes],
    logLevel: 'warning',
});
