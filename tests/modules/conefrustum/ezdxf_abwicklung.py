"""Reads the cone frustum's pattern with ezdxf and prints its entities, one a
line: the audit's errors, then ARC layer radius start end, LINE layer
x1 y1 x2 y2, POINT layer x y. Exit 77 when ezdxf is not installed."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
print("FEHLER", len(doc.audit().errors))
for e in doc.modelspace():
    art = e.dxftype()
    if art == "ARC":
        print("ARC", e.dxf.layer, repr(e.dxf.radius), repr(e.dxf.start_angle), repr(e.dxf.end_angle))
    elif art == "LINE":
        a, b = e.dxf.start, e.dxf.end
        print("LINE", e.dxf.layer, repr(a.x), repr(a.y), repr(b.x), repr(b.y))
    elif art == "POINT":
        p = e.dxf.location
        print("POINT", e.dxf.layer, repr(p.x), repr(p.y))
    else:
        print("ANDERES", art)
