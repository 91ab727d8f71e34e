#!/usr/bin/env node
// Converts the public US zip-code and area-code data sets of the npm packages "zipcodes"
// (8.0.0, BSD licence) and "areacodes" (0.2.1, MIT licence) into the two tab-separated files
// the program loads into ZIP.TPS and AREACODE.TPS on first use:
//
//   data/zipcodes.tsv   zip <TAB> city <TAB> state          (US entries, by zip code)
//   data/areacodes.tsv  code <TAB> state <TAB> city <TAB> time zone   (by area code)
//
// Run once, by hand, from a folder where both packages are unpacked:
//   npm pack zipcodes@8.0.0 areacodes@0.2.1
//   mkdir zipcodes areacodes
//   tar xzf zipcodes-8.0.0.tgz -C zipcodes && tar xzf areacodes-0.2.1.tgz -C areacodes
//   node resources/tools/convert_reference_tables.js <that folder> resources/data
"use strict";

const fs = require("fs");
const path = require("path");

const [from, to] = process.argv.slice(2);
if (!from || !to) {
    console.error("usage: convert_reference_tables.js <unpacked packages> <output folder>");
    process.exit(2);
}

// The data sets hold no time zones: each area code gets its state's principal zone.
const zoneOfState = {
    Eastern: "CT DE DC FL GA IN KY ME MD MA MI NH NJ NY NC OH PA RI SC TN VT VA WV",
    Central: "AL AR IL IA KS LA MN MS MO NE ND OK SD TX WI",
    Mountain: "AZ CO ID MT NM UT WY",
    Pacific: "CA NV OR WA",
    Alaska: "AK",
    Hawaii: "HI",
    Atlantic: "PR VI",
    Chamorro: "GU MP",
    Samoa: "AS",
};
const zones = {};
for (const [zone, states] of Object.entries(zoneOfState))
    for (const s of states.split(" "))
        zones[s] = zone;

const clean = (text) => String(text || "").replace(/[\t\r\n]+/g, " ").trim();

const codes = require(path.resolve(from, "zipcodes/package/lib/codes.js")).codes;
const zipLines = Object.values(codes)
    .filter((z) => z.country === "US" && /^\d{5}$/.test(z.zip))
    .sort((a, b) => a.zip.localeCompare(b.zip))
    .map((z) => [z.zip, clean(z.city), clean(z.state)].join("\t"));

const areas = require(path.resolve(from, "areacodes/package/lib/data.json"));
const areaLines = Object.keys(areas)
    .filter((code) => /^\d{3}$/.test(code))
    .sort()
    .map((code) => {
        const a = areas[code];
        const state = clean(a.stateCode);
        const city = a.type === "toll-free" ? "Toll Free" : clean(a.city);
        return [code, state, city, zones[state] || ""].join("\t");
    });

fs.mkdirSync(to, { recursive: true });
fs.writeFileSync(path.join(to, "zipcodes.tsv"), zipLines.join("\n") + "\n");
fs.writeFileSync(path.join(to, "areacodes.tsv"), areaLines.join("\n") + "\n");
console.log(`${zipLines.length} zip codes, ${areaLines.length} area codes`);
