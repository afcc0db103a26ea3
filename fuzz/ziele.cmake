# The fuzz targets: fuzz/<name>.cpp each, with its corpus in fuzz/korpus/<stem>
# (the name without "_fuzz"), the inputs that once broke it among them. The
# fuzz build (fuzz/run.sh) runs them with libFuzzer; the test suite replays
# their corpus and a fixed set of random inputs with every build.
set(MENSURA_FUZZ_ZIELE
    zahltext_fuzz       # the number text and the key filter
    vieleck_fuzz        # regular polygon: calculation and coordinate list
    lochkreis_fuzz      # bolt circle: calculation and coordinate list
    kreis_fuzz          # circle and annulus
    viereck_fuzz        # rectangle and parallelogram
    rechtwinklig_fuzz   # right triangle: the four checks, the six cases, height and area
    beliebig_fuzz       # general triangle: the checks in their order, the thirteen cases, out of range
    kreisabschnitt_fuzz # circular segment: reading, solving and the areas
    abwicklung_fuzz     # cylinder development: calculation, point list and template
    stahl_fuzz          # steel sections: family, size, weight and memory
    koerper_fuzz        # the six solids: read step and checker
    umrechnung_fuzz     # units of length, area and volume; degrees, minutes, seconds
    cnc_fuzz            # CNC programs of the holes and corners, read back by LinuxCNC's interpreter
    rohrabzweig_fuzz    # pipe branch: the checks, the calculation, the list on the pipes' surfaces
    kegelstumpf_fuzz    # cone frustum: the checks in any order, the pattern rolled back, the list
)
