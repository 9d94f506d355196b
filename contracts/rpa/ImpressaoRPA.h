#pragma once
// The print entry of one RPA receipt. `ImprimeReciboRPA` prints it in the dot-matrix layout of
// the branch's form ("0001" to "0003", FormularioSerieFilial "RECIBO DE PAGAMENTO AUTONOMO");
// `ImprimeReciboRPANovo` in the page report of code "9999". Both load the receipt into the
// holder TForm_ImpressaoRPA (never shown, created on first use and kept under the name
// "Form_ImpressaoRPA"), whose datasets are on the operational server: the receipt of layout
// "0002" through DataSetProvider_ImpRPA with its nested sets, the rest through the generic
// provider. Every call reopens what its mode and layout read, so a layout never prints
// another receipt's data. The outcome tells a caller that marks the receipt printed whether it
// went to the printer.

#include <QDate>
#include <QObject>
#include <QString>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { struct TConfig; }

namespace cv::contracts::rpa {

enum class ResultadoDaImpressaoRPA {
    Impresso,       // sent to the printer, straight or from the preview
    Visualizado,    // previewed and closed without printing
    NaoEncontrado,  // "Recibo não Encontrado!"
    SemFormulario,  // no form row for the branch, or a code no layout has
    Cancelado,      // the printer set-up refused
};

inline constexpr auto MsgReciboNaoEncontrado = "Recibo não Encontrado!";
inline constexpr auto MsgSemFormularioRPA = "Não há um formulário definido para a impressão do recibo de autônomo.";

// Preview when `previa` is "SIM"; any other value prints.
ResultadoDaImpressaoRPA ImprimeReciboRPA(const QString &filial, const QString &numero, const QString &previa);
// Only the code "9999" prints; another code does nothing (SemFormulario, no message).
ResultadoDaImpressaoRPA ImprimeReciboRPANovo(const QString &filial, const QString &numero, const QString &codigo,
                                             const QString &previa);
inline bool saiuNaImpressora(ResultadoDaImpressaoRPA r) { return r == ResultadoDaImpressaoRPA::Impresso; }

class TForm_ImpressaoRPA : public QObject {
    Q_OBJECT
public:
    explicit TForm_ImpressaoRPA(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *acesso = nullptr);

    data::ClientDataSet *ClientDataSet_Cabecalho, *ClientDataSet_INSS, *ClientDataSet_Creditos, *ClientDataSet_Debitos;
    data::ClientDataSet *ClientDataSet_ImpRPA;           // DataSetProvider_ImpRPA
    data::ClientDataSet *SQLDataSet_ImpRPAL, *SQLDataSet_ImpRPAMA, *SQLDataSet_ImpRPARE, *SQLDataSet_ImpMA;   // nested
    data::ClientDataSet *ClientDataSet_RE, *ClientDataSet_Contrato, *ClientDataSet_Recibo, *ClientDataSet_Titular,
        *ClientDataSet_DebitosNoPeriodo, *ClientDataSet_Historico, *ClientDataSet_FormularioSerie;
    data::ClientDataSet *ClientDataSet_ImpReciboNovo, *ClientDataSet_Zanquesa, *ClientDataSet_EntradasDoRecibo;

    // Loads of one print; each reopens its datasets for the receipt. False: nothing found.
    bool abreImpRPA(const QString &filial, const QString &numero);
    bool abreAutomatico(const QString &filial, const QString &numero);
    void abreFormulario(const QString &filial);
    void abreRPA0001(const QString &filial, const QString &numero);
    bool abreReciboNovo(const QString &filial, const QString &numero);

    // The server's day, printed at the signature.
    QDate dataDoServidor() const;

private:
    remote::ConnectionBroker *m_operacional, *m_acesso;
};

TForm_ImpressaoRPA &Form_ImpressaoRPA(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *acesso = nullptr);
void LiberaForm_ImpressaoRPA();

// The layouts, run with the loaded holder; each answers how its pages went out.
ResultadoDaImpressaoRPA RPA0001(TForm_ImpressaoRPA &dados, const shell::TConfig &config, const QString &previa);
ResultadoDaImpressaoRPA RPA0002(TForm_ImpressaoRPA &dados, const shell::TConfig &config, const QString &previa);
ResultadoDaImpressaoRPA RPA0003(TForm_ImpressaoRPA &dados, const shell::TConfig &config, const QString &previa);

// `CompletaTexto`: the trimmed text followed by `largura` copies of `preenchimento`, cut to `largura`.
QString CompletaTexto(const QString &texto, int largura, QChar preenchimento);

} // namespace cv::contracts::rpa
