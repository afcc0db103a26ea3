"""Reads a DXF file with ezdxf, a second reader beside dxflib, and prints what
the list export wrote: the version, the units, the audit's errors, then one
line per entity. Exit 77 when ezdxf is not installed (the test is skipped)."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
print("VERSION", doc.dxfversion)
print("INSUNITS", doc.header.get("$INSUNITS", 0))
print("FEHLER", len(doc.audit().errors))
print("LAYER", " ".join(sorted(layer.dxf.name for layer in doc.layers)))
for e in doc.modelspace():
    art = e.dxftype()
    if art == "POINT":
        p = e.dxf.location
        print("POINT", e.dxf.layer, repr(p.x), repr(p.y))
    elif art == "POLYLINE":
        print("POLYLINE", e.dxf.layer, int(e.is_closed), len(e.vertices))
        for v in e.points():
            print("VERTEX", repr(v.x), repr(v.y))
    elif art == "CIRCLE":
        c = e.dxf.center
        print("CIRCLE", e.dxf.layer, repr(c.x), repr(c.y), repr(e.dxf.radius))
    else:
        print("ANDERES", art)
