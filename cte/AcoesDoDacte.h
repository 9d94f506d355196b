#pragma once
// The DACTE of a stored CT-e, the same on every CT-e screen: the component's set-up by screen,
// the row's layout version, and the preview, print and PDF actions with their refusals,
// questions and the print mark. A screen keeps one AcoesDoDacte beside its component.
//
// Typical use:
//     preparaDacte(*zazCTe1, TelaDoDacte::Email);              // once, when the screen is made
//     AcoesDoDacte acoes(TelaDoDacte::Email, *zazCTe1, m_operacional);
//     acoes.visualizar(*ClientDataSet_CTe);                    // button "DACTE"
//     acoes.gerarPdf(*ClientDataSet_CTe);                      // button "Gerar PDF"
//
// The row is the dataset's current record with the fields FilialLancamento, Controle,
// Conhecimento, CodigoDoErroCte, SituacaoDaImpressaoDoCtrc, VersaoManualCTe and XML_CTe.
#include <QString>

namespace cv::data { class ClientDataSet; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

// The screens that render the DACTE; each differs in its set-up and in its actions' refusals.
enum class TelaDoDacte { ImpressaoDoDacte, Contador, Tomador, Email, GerenciaXML, GerenciadorXMLePDF, Cancelamento, OutrasFuncoes,
                         EnvioFaturaEmail, RemessaBanco };

// What the set-up and the actions read of the session.
struct SessaoDoDacte {
    QString versaoManualCTe, tipoDeImpressao, modulo;
    static SessaoDoDacte daConfig();   // shell::Config()
};

// Run once when the screen is made.
void preparaDacte(fiscal::TfdCTe &cte, TelaDoDacte tela, const SessaoDoDacte &sessao);
void preparaDacte(fiscal::TfdCTe &cte, TelaDoDacte tela);

// "vm104" and "vm200" set the component's version; any other value leaves it.
void aplicaVersaoDaLinha(fiscal::TfdCTe &cte, const QString &versaoManualCTe);

// The copies asked for a DACTE print (caption "Quantidade Cópias do CT-e", default "0"): a text
// that is not a whole number shows `recusa`; 0 when nothing is to print (below 1 says nothing).
int pedeCopiasDoDacte(const QString &recusa);

// The stored XML of a CT-e written as `pasta` + key + "-cte.xml" (the folder made first), as
// the copy for the accountant writes it; the file's path, empty when it could not be written.
QString gravaCopiaDoXml(const QString &pasta, const QString &chave, const QString &xml);

// The installation's "PDF_CTe" folder (created with its parents) and a CT-e's PDF in it.
QString arquivoPdfDoCTe(const QString &numero);

class AcoesDoDacte {
public:
    // `operacional` takes the print mark; the screens that make none may pass null.
    AcoesDoDacte(TelaDoDacte tela, fiscal::TfdCTe &cte, remote::ConnectionBroker *operacional);
    AcoesDoDacte(TelaDoDacte tela, fiscal::TfdCTe &cte, remote::ConnectionBroker *operacional,
                 const SessaoDoDacte &sessao);

    // Each answers true when the DACTE was rendered; every refusal and failure is shown here.
    bool visualizar(data::ClientDataSet &linha);
    // `avisa` false leaves the failure to the caller (ultimoErro), as the print loop names the
    // failed rows once at the end.
    bool imprimir(data::ClientDataSet &linha, const QString &impressora, int copias, bool avisa = true);
    // Writes "CT-e_<number>.pdf" and offers to open it.
    bool gerarPdf(data::ClientDataSet &linha);

    // A copy of the row's XML (and of its cancellation) in the installation's "Contador" folder,
    // named by the key, with the refusal, question and messages of the screens that offer it.
    bool copiaDoXml(data::ClientDataSet &linha);

    // The row's PDF written without refusals or questions (the e-mail attachment): the file
    // name, empty when the export failed (nothing shown).
    QString exportaPdf(data::ClientDataSet &linha);

    // The DACTE of an XML exported to `arquivo` (the XML's layout version applied first), without
    // refusals or questions; false when nothing was written (ultimoErro says why).
    bool exportaPdfPara(const QString &xml, const QString &versaoManualCTe, const QString &arquivo);

    // The print mark: a row awaiting print is marked printed on the server (CTeImpresso) and
    // in the screen's dataset (posted, not sent). The actions make it after a rendering that
    // went; the print loop of the DACTE printing screen calls it itself.
    void marcaImpresso(data::ClientDataSet &linha);

    // The component's message of the last failed rendering.
    QString ultimoErro() const { return m_erro; }

private:
    bool renderiza(int operacao, const QString &xml, const QString &arquivo, const QString &impressora);

    TelaDoDacte m_tela;
    fiscal::TfdCTe &m_cte;
    remote::ConnectionBroker *m_operacional;
    SessaoDoDacte m_sessao;
    QString m_erro;
};

} // namespace cv::cte
