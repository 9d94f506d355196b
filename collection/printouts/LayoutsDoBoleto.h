#pragma once
// The two laser layouts of a title: the standard TBoleto (three copies on one page: "Recibo do
// Sacado", "Ficha de Caixa" and the compensation part) and the personalised TPersonalizado
// (the company's logo, the detail area, the compensation part and, for one installation, the
// delivery receipt band). PreencherBoleto and PreencherPersonalizado turn a title into the
// layout's values by component name; the layouts place those values once in the page model,
// which the preview, the printer and the PDF render. The bar code is the page model's
// Interleaved 2 of 5 item over the title's 44 digits.
#include "collection/engine/Titulo.h"
#include "platform/print/PageModel.h"

#include <QDate>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

namespace cv::collection::printouts {

// What a fill reads besides the title: the engine-wide fee settings come from
// parametrosDeImpressao().
struct ContextoDoBoleto {
    QDate DataProcessamento = QDate::currentDate();   // the workstation's date, as printed
    bool ProtocoloDeEntrega = false;                   // the installation prints the receipt band
    QString CnpjFilial;                                // the session's branch CNPJ
    QImage LogoTipo;                                   // the company's logo; null prints none
    QString PastaDeImagens;                            // bank logos: LogoBanrisul.jpg, LogoSicredi.jpg

    // The session's branch and installation, the installation's "img" folder and this logo.
    static ContextoDoBoleto daSessao(const QImage &logo);
};

// The filled components of one page: texts (labels), memos (lines), pictures, the bar code's
// digits by image name, and the components that do not print.
struct ValoresDoBoleto {
    QString Titulo;
    QHash<QString, QString> textos;
    QHash<QString, QStringList> memos;
    QHash<QString, QImage> imagens;
    QHash<QString, QString> codigos;
    QSet<QString> ocultos;
    bool Recibo = false;   // QRBand_Recibo prints

    QString texto(const QString &nome) const { return textos.value(nome); }
    bool visivel(const QString &nome) const { return !ocultos.contains(nome); }
};

// The texts both fillers compute before the driver's FormatarBoleto.
struct TextosDoBanco {
    QString AgenciaCodigoCedente, NossoNumero, EspecieDocumento, Carteira;
};

// The instruction lines 1 to 6 built from the title's values and dates.
QStringList LinhasDeInstrucao(const TbolTitulo &titulo, TLayoutBoleto layout);

ValoresDoBoleto PreencherBoleto(const TbolTitulo &titulo, const ContextoDoBoleto &contexto);
ValoresDoBoleto PreencherPersonalizado(const TbolTitulo &titulo, const ContextoDoBoleto &contexto);

// The pages of the layout with those values.
print::PageDocument PaginaDoBoleto(const ValoresDoBoleto &valores);
print::PageDocument PaginaDoPersonalizado(const ValoresDoBoleto &valores);

// How an output call ended; `arquivo` is the PDF written.
struct SaidaDoBoleto {
    enum class Situacao { Visualizado, Impresso, Cancelado, Exportado, Nada, Falhou };
    Situacao situacao = Situacao::Nada;
    QString mensagem;
    QString arquivo;
    bool ok() const { return situacao != Situacao::Cancelado && situacao != Situacao::Falhou; }
};

// The five instruction texts and the three print settings of TbolTitulo.Visualizar/Imprimir.
struct ArgumentosDeSaida {
    QString Instrucao1, Instrucao2, Instrucao3, Instrucao4, Instrucao5;
    QString AcrescentarTaxaBancaria;
    double TaxaBancaria = 0;
    QString GerarCopia;
};

// The page of the title's layout after the extra instructions; stores the two engine-wide
// settings first. lbPersonalizado1 gives no page.
print::PageDocument PaginaDoTitulo(const TbolTitulo &titulo, const ArgumentosDeSaida &a, const ContextoDoBoleto &contexto);

// The PDF copy of the personalised layout: the installation folder's "CópiaDeFatura" + "/Boleto"
// (".PDF" added by the export), or another file name in that folder.
QString ArquivoDaCopia(const QString &nome = QStringLiteral("Boleto"));
// Writes the pages to `arquivo`, replacing it; Falhou with the message when nothing was written.
SaidaDoBoleto ExportaBoleto(const print::PageDocument &paginas, const QString &arquivo);

// TbolTitulo.Visualizar: the standard layout in the preview; the personalised one in the
// preview when GerarCopia trimmed is "NAO", else as the PDF copy without preview.
SaidaDoBoleto Visualizar(const TbolTitulo &titulo, const ArgumentosDeSaida &a, const ContextoDoBoleto &contexto);
// TbolTitulo.Imprimir: the layout on the printer; GerarCopia is not used.
SaidaDoBoleto Imprimir(const TbolTitulo &titulo, const ArgumentosDeSaida &a, const ContextoDoBoleto &contexto);

} // namespace cv::collection::printouts
