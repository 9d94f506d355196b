#pragma once
// Printing a trip's manifests: the trip's print data is loaded into TForm_ImpressaoViagem,
// checked (the trip exists, has manifests, each manifest has bills) and handed to the layout
// registered for a four-character code. An unregistered code prints nothing and says nothing.
//
// ImprimeManifesto serves the search, the generation by sector, the arrival and the partner
// export: the dot-matrix layouts "0001" to "0005", "0007", "0008" (registered by their own
// libraries) and the internal manifest "9999", previewed. ImprimeManifestoNovo serves the
// emission screen, the MDF-e print dialog and the printing screen: the internal manifest reports
// "9999", "9998", "9997" in copies, then the trip's contract report.
//
// Both answer whether pages were printed: a direct print that succeeded, or a print from the
// preview; a preview closed without printing is not a print. The callers that mark a manifest
// printed rely on it.

#include <QString>
#include <functional>

namespace cv::manifests::printouts {

class TForm_ImpressaoViagem;

bool ImprimeManifesto(const QString &Filial, const QString &NumeroDaViagem, const QString &Serie, const QString &Manifesto,
                      const QString &Visualizar, const QString &CodigoDoFormulario, bool ComValorDoFrete);

struct ResultadoDoManifestoNovo {
    bool manifesto = false;   // the manifest report printed
    bool contrato = false;    // the contract report printed
};
ResultadoDoManifestoNovo ImprimeManifestoNovo(const QString &Filial, const QString &NumeroDaViagem, const QString &Serie,
                                              const QString &Manifesto, bool Visualizar, const QString &CodigoDoFormulario,
                                              const QString &CodigoDoContrato, bool ComValorDoFrete, int CopiasDoManifesto,
                                              int CopiasDoContrato);

// A layout of ImprimeManifesto: what the table hands it with the loaded holder; answers whether
// it printed.
struct ArgumentosDoManifesto {
    bool visualizar = false;
    bool comValorDoFrete = false;
};
using LayoutDeManifesto = std::function<bool(TForm_ImpressaoViagem &, const ArgumentosDoManifesto &)>;
// The codes ImprimeManifesto compares, in order: "0001" ... "0005", "0007", "0008", "9999".
QStringList codigosDoManifesto();
// Sets the layout of a code of that list and returns the one it replaces; another code is not
// taken (an empty function is returned).
LayoutDeManifesto defineLayoutDeManifesto(const QString &codigo, LayoutDeManifesto layout);

// A report of ImprimeManifestoNovo ("9999", "9998", "9997"): prints or previews in `copias`.
struct ArgumentosDoRelatorio {
    bool visualizar = false;
    bool comValorDoFrete = false;
    int copias = 1;
};
using RelatorioDeManifesto = std::function<bool(TForm_ImpressaoViagem &, const ArgumentosDoRelatorio &)>;
RelatorioDeManifesto defineRelatorioDeManifesto(const QString &codigo, RelatorioDeManifesto relatorio);

// The contract report printed after a trip's manifests (code "9999"), registered by the
// contracts' printouts: the trip number and the list of the trip's "MDFe" manifests ("n1/n2/").
struct ArgumentosDoContratoDaViagem {
    bool visualizar = false;
    int copias = 1;
    QString numeroDaViagem;
    QString manifestos;
};
using RelatorioDeContratoDaViagem = std::function<bool(TForm_ImpressaoViagem &, const ArgumentosDoContratoDaViagem &)>;
RelatorioDeContratoDaViagem defineRelatorioDeContratoDaViagem(const QString &codigo, RelatorioDeContratoDaViagem relatorio);

// Start-up: the internal manifest reports in their codes (also done on the first print).
void registraImpressaoDeManifesto();

} // namespace cv::manifests::printouts
