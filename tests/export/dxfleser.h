/*
 * Collects the contents of a DXF file: lesen runs dxflib's parser with this object as receiver,
 * and the callbacks append entities in file order, each with the layer from its current
 * attributes. Nothing is cleared beforehand, so a second lesen on the same object adds to the
 * first.
 */
#pragma once
// A DXF file read back with dxflib's reader: the header values, the layers and
// the entities the list export writes.
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <map>
#include <string>
#include <vector>

struct DxfGelesen : DL_CreationAdapter {
    struct Punkt {
        double x, y;
        std::string layer;
    };
    struct Zug {
        int flags = 0;
        std::string layer;
        std::vector<Punkt> ecken;
    };
    struct Kreis {
        double x, y, r;
        std::string layer;
    };
    std::map<std::string, std::string> texte;
    std::map<std::string, int> zahlen;
    std::vector<std::string> layer;
    std::vector<Punkt> punkte;
    std::vector<Zug> zuege;
    std::vector<Kreis> kreise;

    // A variable that occurs twice keeps its last value.
    void setVariableString(const std::string& k, const std::string& v, int) override { texte[k] = v; }
    void setVariableInt(const std::string& k, int v, int) override { zahlen[k] = v; }
    void addLayer(const DL_LayerData& d) override { layer.push_back(d.name); }
    void addPoint(const DL_PointData& d) override
    {
        punkte.push_back({d.x, d.y, getAttributes().getLayer()});
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        // Starts without corners; addVertex fills them in.
        zuege.push_back({d.flags, getAttributes().getLayer(), {}});
    }
    void addVertex(const DL_VertexData& d) override
    {
        // Vertices follow their polyline, so they go to the latest one; a vertex before any
        // polyline is dropped.
        if (!zuege.empty())
            zuege.back().ecken.push_back({d.x, d.y, getAttributes().getLayer()});
    }
    void addCircle(const DL_CircleData& d) override
    {
        kreise.push_back({d.cx, d.cy, d.radius, getAttributes().getLayer()});
    }

    // False when dxflib cannot open the file.
    bool lesen(const std::string& pfad)
    {
        DL_Dxf dxf;
        return dxf.in(pfad, this);
    }
};
