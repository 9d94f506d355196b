#pragma once
// Marks a trip's pre-printed manifests and its contract printed, after the form went out: one
// call, one transaction. A manifest is marked only while it waits for print; the contract only
// when it belongs to the trip, waits for print and already has its payable (FilialCF), so a
// contract without payable can still be printed from the contract screens, which create it.

#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }
namespace cv::appserver { class Server; }

namespace cv::manifests::server {

struct MarcacaoDaImpressao {
    int manifestos = 0;      // manifests this call marked
    bool contrato = false;   // whether it marked the contract
};

// `series` and `manifestos` pair up by position; `controleDoContrato` empty names no contract.
MarcacaoDaImpressao marcaFormularioImpresso(db::Connection &c, const QString &filial, const QString &numeroDaViagem,
                                            const QStringList &series, const QStringList &manifestos,
                                            const QString &filialDoContrato, const QString &controleDoContrato);

// MarcaFormularioImpresso(Filial, NumeroDaViagem, Series "a;b", Manifestos "n1;n2", FilialDoContrato,
// ControleDoContrato) answers "<manifests marked>;<S|N>". Callers hold a screen that prints manifests.
inline constexpr auto MetodoMarcaFormularioImpresso = "MarcaFormularioImpresso";
void registraMarcacaoDaImpressao(appserver::Server &server);

} // namespace cv::manifests::server
