#pragma once
// The rules of the CT-e batch screen, without widgets: the component set-up by layout version,
// the certificate warning, the search's server call, the marking of rows for the next batch,
// the batch list filled from the search, and which rows the maintenance actions take.

#include "cte/StatusDoCTe.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace cv::data { class ClientDataSet; }
namespace cv::fiscal { class TfdCTe; class TfdCTeDataSet; }

namespace cv::cte {

// The system's Windows path placed by os::installationPath; an absolute path of this machine
// that it refuses stays as it is, any other refused name comes back empty.
QString caminhoNaInstalacao(const QString &caminho);

// One row of the set-up by TConfig.VersaoManualCTe; a null member leaves that setting alone.
struct AjusteDaVersao {
    const char *valor;                  // "vm103"
    int versaoManual;                   // TVersaoManualCTe as int
    const char *versaoDoDataSet;        // "1.03"
    const char *diretorioEsquemas;
    const char *mappingDoDataSet;
    const char *mappingDoComponente;
    const char *modeloRetrato;
    const char *logotipo;
};
const QList<AjusteDaVersao> &ajustesPorVersao();
const AjusteDaVersao *ajusteDaVersao(const QString &versaoManualCTe);   // trimmed; null when none

// What the opening reads of the session for the component.
struct DadosDoComponente {
    QString certificado, cnpjFilial, uf, ambiente, versaoManualCTe;
    QString senhaDoCertificado;   // in memory only, for reading the certificate file
};
// The settings every preparation starts from: certificate, branch, state, environment, the
// servers' files and the batch's limits, at version vm103.
void preparaBaseDoComponente(fiscal::TfdCTe &cte, const DadosDoComponente &dados);
// Steps 3 and 4 of the opening, in their order.
void preparaComponenteCTe(fiscal::TfdCTe &cte, fiscal::TfdCTeDataSet &dataSet, const DadosDoComponente &dados);

// The warning when the certificate expires in 30 days or less (negative included), counted
// from the server's date; none otherwise.
std::optional<QString> avisoDoCertificado(const QDateTime &validade, const QDate &dataDoServidor);

// The three search types in the combo's order.
enum class TipoDePesquisa { PorLote = 0, AguardandoEnvio = 1, Rejeitados = 2 };
struct PesquisaDoCTe {
    bool chamaServidor = false;   // only in "Produção" or "Homologação"
    QString tipo;                 // "PorLote", "AguardandoEnvio", "Rejeitados"
    QDate inicio, fim;
    QString filial, lote;
    QString serie = QStringLiteral("UNI");
    QString mensagemVazia;
};
PesquisaDoCTe pesquisaDoCTe(TipoDePesquisa tipo, const QString &ambiente, QDate inicio, QDate fim, const QString &filial,
                            const QString &lote);

// Marking over the bills dataset (fields Marcada, ReEnvia, DescricaoDoErro).
inline constexpr int MaximoDoLote = 50;
struct CliqueNaLinha {
    int marcadas = 0;
    QString mensagem;   // the forbidden-status message; empty when none
};
CliqueNaLinha clicaNaLinha(data::ClientDataSet &ds, const QString &coluna, int marcadas);
int selecionaTudo(data::ClientDataSet &ds);   // the count marked; the current row kept
void tiraSelecao(data::ClientDataSet &ds);    // the current row kept

// After a search: every row copied into the batch list, then unmarked, its number blanked in
// "000" (the list keeps it).
void preencheListaDoLote(data::ClientDataSet &ctes, data::ClientDataSet &lista, const QString &versaoManualCTe);

// The controls of the rows a maintenance action takes, in grid order.
QStringList linhasParaRetorno(data::ClientDataSet &ds, ModoDeRetorno modo);
QStringList linhasParaExclusao(data::ClientDataSet &ds);

// The grid row after a return: "000", no key, batch, receipt or protocol, re-sendable.
void marcaLinhaRetornada(data::ClientDataSet &ds);

} // namespace cv::cte
