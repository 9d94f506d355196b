#pragma once
// The loading sheet on the server: lists the manifests of the trips issued in a period and
// writes each manifest's totals and carrier share from its bills, in one transaction.

#include <QDate>
#include <QString>

namespace cv::db { class Connection; }
namespace cv::data { struct DataPacket; }

namespace cv::manifests::server {

inline constexpr auto TelaDaPlanilhaDeCarregamento = "Form_PlanilhaDeCarregamento";

struct FiltroDaPlanilha {
    QDate inicial, final;
    QString filialOrigem, filialDestino; // blank: all; only the first two characters count
};

// The sheet's manifest list (the trip's emission from `inicial` through the whole of `final`).
data::DataPacket listaDaPlanilha(db::Connection &c, const FiltroDaPlanilha &f);

// CalculaPlanilhaDeCarregamento: recalculates and stores the figures of every listed manifest.
// Returns how many manifests were written. Needs the caller's transaction.
int calculaPlanilha(db::Connection &c, const FiltroDaPlanilha &f);

} // namespace cv::manifests::server
