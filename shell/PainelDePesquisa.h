#pragma once
// The search panel of the work and report screens: the branches the user may see, a period
// whose last day is whole, a document or trip number, the search and print buttons with their
// keys, and the statements' parameters from them. Each part is made when the screen asks for
// it, so a screen that already had its row keeps its tab order and names; a new screen lays
// the standard row from one declaration.
//
// Families: where a new screen starts.
// - A report screen: `TelaDeRelatorio` (shell/MolduraDosRelatorios.h), which owns the print
//   bar, Escape, Ctrl+K, the wait window (`abre`) and the empty-result message
//   (`semResultado`); its criteria are this panel's row from a `DeclaracaoDaPesquisa`, laid
//   into `criterios()` over one named statement of its folder's Consultas.h. It answers
//   `Imprimir`, or lays its pages in `MontaRelatorio` for the frame's preview. For example a
//   report of a branch's bills of a period:
//       TForm_Faturas() : TelaDeRelatorio("Form_Faturas", "Faturas do Período") {
//           DeclaracaoDaPesquisa d;
//           d.filial = "ComboBox_Filial";  d.rotuloDaFilial = "Filial";
//           d.periodo = "Panel_Periodo";   d.rotuloDoPeriodo = "Período";
//           d.pesquisar = nullptr;         // the frame's bar prints
//           m_painel = new PainelDePesquisa(this);
//           criterios()->addRow(m_painel->montaLinha(d, {}));
//           m_painel->carregaFiliais(ClientDataSet_Filial, QString::fromUtf8(consulta::Filiais));
//       }
//       void Imprimir() override {
//           if (!abre(ds, QString::fromUtf8(consulta::Faturas), m_painel->parametros("Filial", "Inicio", "Fim"), espera))
//               return;
//           if (ds->isEmpty())
//               return semResultado(QString::fromUtf8("Não há Faturas no Período"));
//           ... the layout over the rows
//       }
// - A search screen: the same declaration laid by `montaLinha` with its search (and print)
//   buttons over the screen's grid, opened with `parametros()`.
// - A register: `cv::ui::RegisterScreen` configured by a `RegisterConfig`
//   (registers/CadastroDeFeriado), or `TForm_Padrao` for the simple ones (shell/Padrao.h); a
//   client dialog on the pickup server: `registers/ConjuntosDoCliente`.
// - A CT-e XML list or sender: `cte/TelaDosXml`; a SEFAZ request screen: `cte/TelaDeSefaz`.
// - A manifest list: `manifests/PesquisaDeManifestos` (origin and destination on this panel).
// - A trip emission (trip, manifests, their bills): `manifests/BaseDaEmissao`; a romaneio:
//   `manifests/BaseDoRomaneio`.
// - A dot-matrix print: a layout of `platform/print` text printing behind its folder's
//   dispatcher; a page report: the band engine of `platform/print`.

#include "platform/data/Provider.h"
#include "shell/Privilegio.h"

#include <QDate>
#include <QDateTime>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cv::data { class ClientDataSet; }

namespace cv::shell {

// A period's bounds as the statements take them: the first day from 00:00, the last day to
// its last millisecond, so a document stamped with a time on its last day is found.
QDateTime inicioDoDia(const QDate &dia);
QDateTime fimDoDia(const QDate &dia);
data::Params parametrosDoPeriodo(const QDate &inicio, const QDate &fim, const QString &nomeDoInicio,
                                 const QString &nomeDoFim);

// An entry of the branch lists: the trimmed code, "-" and the trimmed Sigla.
QString entradaDaFilial(const QString &filial, const QString &sigla);
// The logins ADMINISTRADOR and MASTER and the levels "3" and above see every branch; the
// others only the branch the server logged them in for.
bool veTodasAsFiliais(const QString &login, const QString &nivel);

// A document or trip number as the statements take it: trimmed, read as a whole number and
// zero-padded to `digitos` (empty stays empty). Throws ErroDeConversao for a text that is not
// a number.
QString numeroDaPesquisa(const QString &texto, int digitos);
inline constexpr auto ApenasNumeros = "Utilize apenas números para este item...";

struct DeclaracaoDaPesquisa {
    // The branch list; none when null. `todasAsFiliais` is a first entry for every branch
    // (none when empty); `filialDaSessao` chooses the session's branch, else the first entry;
    // `porDireito` keeps to the session's branch for users who may not see every branch.
    const char *filial = nullptr;
    QString rotuloDaFilial, todasAsFiliais;
    bool filialDaSessao = true, porDireito = true;
    // The period, in a panel of its own; none when null.
    const char *periodo = nullptr;
    const char *dataInicial = "DateTimePicker_Inicial", *dataFinal = "DateTimePicker_Final";
    QString rotuloDoPeriodo, ate = QString::fromUtf8("até");
    // The number; none when null.
    const char *numero = nullptr;
    QString rotuloDoNumero;
    int digitos = 0;
    // The buttons; no search button when `pesquisar` is null (a report frame's bar prints), no
    // print button when `imprimir` is null.
    const char *pesquisar = "Button_Pesquisar";
    QString textoDoPesquisar = QStringLiteral("Pesquisar");
    QKeySequence teclaDoPesquisar;
    const char *imprimir = nullptr;
    QString textoDoImprimir = QStringLiteral("Imprimir");
    QKeySequence teclaDoImprimir;
};

// A child of the screen: its shortcuts and signals stop with it.
class PainelDePesquisa : public QObject {
public:
    explicit PainelDePesquisa(QWidget *tela);

    QComboBox *filial = nullptr;
    QWidget *periodo = nullptr;
    QDateEdit *inicio = nullptr, *fim = nullptr;
    QLineEdit *numero = nullptr;
    QPushButton *pesquisar = nullptr, *imprimir = nullptr;

    // The parts, each on the screen when made (dates start today).
    QComboBox *criaFiliais(const char *nome);
    QDateEdit *criaData(const char *nome, QWidget *pai = nullptr);   // on the screen by default
    QWidget *criaPeriodo(const char *nome, const char *inicial, const char *final, const QString &ate);
    QLineEdit *criaNumero(const char *nome, int digitos);
    // Leaving the number runs numeroSaiu, unless the focus went to one of `exceto`.
    void ligaSaidaDoNumero(QList<QWidget *> exceto = {});
    // A button whose key, when given, clicks it while it is enabled and the screen active.
    QPushButton *criaBotao(const char *nome, const QString &texto, const QKeySequence &tecla, std::function<void()> acao);

    // The declared row: branch, period, number, then the buttons at the end.
    QHBoxLayout *montaLinha(const DeclaracaoDaPesquisa &d, std::function<void()> aoPesquisar,
                            std::function<void()> aoImprimir = {});

    // How the branch list fills (see DeclaracaoDaPesquisa); montaLinha sets it from the declaration.
    void regraDasFiliais(const QString &todas, bool filialDaSessao, bool porDireito);
    // Fills the branch list with the entries of `sql` on `ds` (columns Filial and Sigla) by
    // the rule above; `ds` is closed again. The session is the one the server logged in.
    void carregaFiliais(data::ClientDataSet *ds, const QString &sql, const data::Params &params = {});
    void preencheFiliais(const QStringList &entradas);
    // The chosen branch's code; empty for "all".
    QString filialEscolhida() const;

    // Leaving the number pads it; a text that is not a number is refused with ApenasNumeros
    // and keeps the focus (false).
    bool numeroSaiu();

    // The statements' parameters: the branch (when the panel has one and a name is given), the
    // period's whole days and the padded number (when the panel has one and a name is given).
    data::Params parametros(const QString &nomeDaFilial, const QString &nomeDoInicio, const QString &nomeDoFim,
                            const QString &nomeDoNumero = {}) const;

private:
    QWidget *m_tela;
    QString m_todas;
    bool m_filialDaSessao = true, m_porDireito = true;
    int m_digitos = 0;
};

} // namespace cv::shell
