/*
 * Runs the deposit screens: listing, printing and taking out bills that wait in a branch. A screen
 * turns its fields into a dp::Pedido, abreNotasDoDeposito() sends that to the server and then
 * opens the data set, and the rows become dp::NotaNoDeposito values for the print routines.
 * Screens with a grid keep their set open between searching, deleting and printing, while the
 * others open a local set inside Imprimir(). Taking a bill out goes to the server first and
 * touches the local rows only after that call succeeds. The branch and level of the session decide
 * whether the user may choose a branch at all.
 */
#include "delivery/reports/TelasDoDeposito.h"

#include "delivery/Instalacao.h"
#include "delivery/reports/DepositoDasTransportadoras.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "delivery/reports/RelatorioDeDataDeEntrega.h"
#include "delivery/reports/RelatorioDeDataDeEntregaGrafico.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace cv::delivery {

namespace dp = deposito;

namespace {

// The set gets its broker and provider here, before a grid is tied to it, so a later search only
// has to send the request and open it.
data::ClientDataSet *conjuntoDoDeposito(QObject *dono, const char *nome, remote::ConnectionBroker *operacional)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(operacional);
    ds->setProviderName(QLatin1String(dp::Provider));
    return ds;
}

QLineEdit *filialDaSessao(QWidget *pai, const char *nome)
{
    const shell::TConfig &c = shell::Config();
    auto *e = new QLineEdit(c.Filial.trimmed() + u' ' + c.Sigla.trimmed(), pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

// The branch code is the first two characters of an entry, whatever separator follows: "01-SPO"
// and "01 SPO" both give "01". An empty entry, as from a combo with nothing chosen, gives an empty
// code. The dp::Todas entry must be tested for before calling this, because it would be cut to two
// characters as well.
QString codigoDaFilial(const QString &entrada) { return entrada.trimmed().left(2); }

// The event type is tested before the cast because key() exists only on a QKeyEvent; the && order
// must stay as it is.
bool deleteNaGrade(QObject *o, QEvent *e, QTableView *grade)
{
    return o == grade && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete;
}

// Takes every row of the bill the cursor stands on out of the set, on the workstation only.
void tiraConhecimentoDoConjunto(data::ClientDataSet &ds, const QString &filialLancamento, const QString &controle)
{
    // A bill is identified by the pair FilialLancamento and Controle, not by its printed number.
    // The fields are trimmed before comparing, so the caller has to pass trimmed values or nothing
    // will match.
    const auto doConhecimento = [&] {
        return ds.fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed() == filialLancamento
               && ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed() == controle;
    };
    // A bill has one row per invoice, so one removal is not enough. With three rows the loop runs
    // four times: three passes each remove a row, and the fourth reaches the end and leaves.
    for (;;) {
        // Starting again from the top after each removal means the search does not depend on where
        // remove() leaves the cursor.
        ds.first();
        while (!ds.eof() && !doConhecimento())
            ds.next();
        // The end of the set means no row of the bill is left; this is the loop's only way out.
        if (ds.eof())
            break;
        ds.remove();
    }
    // Folds the removals into the data, so they do not stay behind as pending changes of the set.
    // The server has already been told by a separate call.
    ds.mergeChangeLog();
    ds.first();
}

} // namespace

// Sends the request and opens `ds` on its answer. False means it could not be opened; true says
// nothing about rows, so callers must test isEmpty() themselves. The set needs its server and
// provider assigned beforehand.
bool abreNotasDoDeposito(data::ClientDataSet &ds, remote::ConnectionBroker *operacional, const dp::Pedido &p, const QString &espera)
{
    try {
        // This call must come before the opening: it carries the report name and the filters,
        // whereas AbreConsulta below is given no query or parameters of its own.
        operacional->appServer().call(QLatin1String(dp::MetodoConsulta),
                                      {dp::nomeDoRelatorio(p.relatorio), p.filial, p.outra, p.situacao});
    } catch (const data::RemoteError &e) {
        // A refused request is reported here with the server's own text, so callers need no second
        // message. The set has not been touched at this point.
        ui::showMessage(e.message());
        return false;
    }
    return shell::AbreConsulta(ds, QString(), {}, espera);
}

namespace {

// A printed list's bills: the set opened on the provider, `vazia` when it holds none.
bool abreListaDoDeposito(data::ClientDataSet &ds, remote::ConnectionBroker *operacional, const dp::Pedido &p, const QString &vazia,
                         QProgressBar *barra)
{
    // The callers pass a freshly declared set, which has no server or provider yet.
    ds.setRemoteServer(operacional);
    ds.setProviderName(QLatin1String(dp::Provider));
    if (!abreNotasDoDeposito(ds, operacional, p, QStringLiteral("Aguarde! Pesquisando Notas Fiscais")))
        return false;
    // An empty answer counts as failure here, unlike in abreNotasDoDeposito(), so that callers can
    // simply return without starting a print job.
    if (ds.isEmpty()) {
        ui::showMessage(vazia);
        return false;
    }
    // Done only once there are rows to print, so the bar's range is at least one.
    barra->setMaximum(ds.recordCount());
    barra->setValue(0);
    return true;
}

} // namespace

// ---- making bills unavailable ----

TForm_ManutencaoNotasAguardandoEntrega::TForm_ManutencaoNotasAguardandoEntrega(remote::ConnectionBroker *licenca,
                                                                               remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeComprovantes("Form_ManutencaoNotasAguardandoEntrega", QStringLiteral("Indisponibilizar Notas para Entrega"), licenca,
                         operacional, parent)
{
    // This screen only searches and deletes, so the print button and progress bar that come with
    // the base frame are hidden.
    BitBtn_Imprimir->hide();
    ProgressBar_Progresso->hide();
    // Must exist before the grid below, which is created on top of it.
    ClientDataSet_Notas = conjuntoDoDeposito(this, "ClientDataSet_Notas", m_operacional);
    ComboBox_Filial = campo(QStringLiteral("Filial"), combo("ComboBox_Filial"));
    ComboBox_Situacao = campo(QStringLiteral("Notas"), combo("ComboBox_Situacao"));
    // The order of the entries matters: Pesquisar() reads the position, with index 1 meaning
    // awaiting shipment and index 0 awaiting delivery. A new entry put in front would change what
    // is searched.
    ComboBox_Situacao->addItems({QStringLiteral("Aguardando Entrega"), QStringLiteral("Aguardando Embarque")});
    BitBtn_Pesquisar = campo(QString(), new QPushButton(QStringLiteral("Pesquisar"), this));
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    DBGrid_Notas = shell::CriaGradeConsulta(this, ClientDataSet_Notas,
                                            {{QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                                             {QStringLiteral("SerieDoConhecimento"), QString::fromUtf8("Série"), 60},
                                             {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 90},
                                             {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 60},
                                             {QStringLiteral("Peso"), QStringLiteral("Peso"), 70, QStringLiteral("0.000")},
                                             {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 90, QStringLiteral("###,##0.00")},
                                             {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 200},
                                             {QStringLiteral("Destinatario"), QString::fromUtf8("Destinatário"), 200}},
                                            QStringLiteral("DBGrid_Notas"));
    DBGrid_Notas->setToolTip(QString::fromUtf8("Tecle \"DEL\" para índisponibilizar a Nota Fiscal/Conhecimento"));
    // Lets eventFilter() of this screen see the grid's key presses before the grid does, which is
    // how DEL reaches Indisponibilizar().
    DBGrid_Notas->installEventFilter(this);
    campo(QString(), DBGrid_Notas);
    Edit_Quantidade = campo(QStringLiteral("Quantidade"), new QLineEdit(this));
    Edit_Quantidade->setObjectName(QStringLiteral("Edit_Quantidade"));
    Edit_Quantidade->setReadOnly(true);
    setMinimumSize(880, 460);

    const shell::TConfig &c = shell::Config();
    // A restricted user gets a single, disabled entry with the session's branch, so Pesquisar()
    // can read the combo the same way in both cases.
    if (dp::restritoAFilial(dp::Relatorio::Indisponibilizar, c.Login, c.Nivel)) {
        // The dash matches the separator used for the full list below; codigoDaFilial() needs the
        // two-character code to come first.
        ComboBox_Filial->addItem(c.Filial.trimmed() + u'-' + c.Sigla.trimmed());
        ComboBox_Filial->setCurrentIndex(0);
        ComboBox_Filial->setEnabled(false);
    } else {
        // The branch "FR" is handed to the query as parameter P0 rather than written into its
        // text.
        ComboBox_Filial->addItems(entradasDeFiliais(QString::fromUtf8(dp::consultas::FiliaisMenosFR),
                                                    {{QStringLiteral("P0"), QStringLiteral("FR")}}, QStringLiteral("-")));
        // No branch is preselected, so an unrestricted user has to choose one on purpose.
        ComboBox_Filial->setCurrentIndex(-1);
    }
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    resize(900, 480);
}

// Builds the request from the two combos, refreshes the count and moves the focus to where the
// user goes on: the grid when there are rows, the situation combo when there are none.
void TForm_ManutencaoNotasAguardandoEntrega::Pesquisar()
{
    // The third value, the second branch, is unused by this report and stays empty. Any situation
    // index other than 1, including none chosen, asks for the bills awaiting delivery.
    const dp::Pedido p{dp::Relatorio::Indisponibilizar, codigoDaFilial(ComboBox_Filial->currentText()), QString(),
                       QLatin1String(ComboBox_Situacao->currentIndex() == 1 ? dp::AguardandoEmbarque : dp::AguardandoEntrega)};
    const bool abriu =
        abreNotasDoDeposito(*ClientDataSet_Notas, m_operacional, p, QStringLiteral("Aguarde! Pesquisando Notas para Entrega"));
    // Runs whether or not the search succeeded, so the quantity always reflects the set as the
    // grid now has it.
    contaNotas();
    // The empty message depends on `abriu`: after a failed request the user has already been given
    // the server's message.
    if (abriu && ClientDataSet_Notas->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não Existe Notas para serem Indisponibizadas para Entrega..."));
        ComboBox_Situacao->setFocus();
    } else if (abriu) {
        DBGrid_Notas->setFocus();
    }
}

// Takes the bill under the cursor off the list: check the rule, ask, tell the server, then drop
// the local rows. A refusal at any step leaves the set as it was.
void TForm_ManutencaoNotasAguardandoEntrega::Indisponibilizar()
{
    data::ClientDataSet &ds = *ClientDataSet_Notas;
    // DEL can be pressed before the first search or after the last row has gone, when there is no
    // current row to read.
    if (!ds.active() || ds.isEmpty())
        return;
    // the server checks the same rule again
    if (ds.fieldByName(QStringLiteral("SerieDoConhecimento"))->asString().trimmed() != QLatin1String("UNI")
        && shell::Config().Nivel.trimmed() != QLatin1String("3")) {
        // Reached when the series is not "UNI" and the user's level is not "3". A "UNI" bill may
        // thus be removed at any level, and a level "3" user may remove any series.
        ui::showMessage(QString::fromUtf8("Nota não pode ser Excluida, somente a série \"UNI\" pode ser excluida"));
        return;
    }
    if (!ui::askYesNo(QString::fromUtf8("Confirma a Exclusão desta Nota do Relatorio ? ")))
        return;
    // Both key values are copied out now, because the removal later moves the cursor away from
    // this row.
    const QString filialLancamento = ds.fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed();
    const QString controle = ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    try {
        // The server goes first: if it fails, the rows stay in the grid and still match what the
        // server holds.
        m_operacional->appServer().call(QLatin1String(dp::MetodoIndisponibilizar), {filialLancamento, controle});
    } catch (const data::RemoteError &) {
        // The server's own text is not shown here, unlike in Retirar(); the user gets this fixed
        // message whatever the cause.
        ui::showMessage(QString::fromUtf8("Houve um Erro na Tentativa de Exclusão da Nota Fiscal..."));
        return;
    }
    // Removes the rows locally instead of searching again, which spares a round trip. The whole
    // bill goes, not just the selected invoice.
    tiraConhecimentoDoConjunto(ds, filialLancamento, controle);
    contaNotas();
}

void TForm_ManutencaoNotasAguardandoEntrega::contaNotas()
{
    // A closed set counts as zero, and active() is tested first so that recordCount() is only
    // asked of an open one. The figure counts rows, that is invoices, so removing a bill with
    // three of them lowers it by three.
    Edit_Quantidade->setText(text::formatFloat(u"0", ClientDataSet_Notas->active() ? ClientDataSet_Notas->recordCount() : 0));
}

// Returning true swallows the DEL key, so the grid does not act on it too. Everything else goes on
// to the base class, which may have filters of its own.
bool TForm_ManutencaoNotasAguardandoEntrega::eventFilter(QObject *o, QEvent *e)
{
    if (deleteNaGrade(o, e, DBGrid_Notas)) {
        Indisponibilizar();
        return true;
    }
    return TelaDeComprovantes::eventFilter(o, e);
}

// ---- the deposit list ----

TForm_RelacaoDeNotasNoDeposito::TForm_RelacaoDeNotasNoDeposito(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                               QWidget *parent)
    : TForm_RelacaoDeNotasNoDeposito("Form_RelacaoDeNotasNoDeposito", QString::fromUtf8("Relação de Notas no Depósito"),
                                     dp::Relatorio::NotasNoDeposito, licenca, operacional, parent)
{
}

// Shared by the plain deposit list and the two carrier variants below, which pass their own name,
// caption and report kind and then add their fields. `relatorio` decides both the branch
// restriction and what the request asks for.
TForm_RelacaoDeNotasNoDeposito::TForm_RelacaoDeNotasNoDeposito(const char *nome, const QString &legenda, dp::Relatorio relatorio,
                                                               remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                               QWidget *parent)
    : TelaDeComprovantes(nome, legenda, licenca, operacional, parent), m_relatorio(relatorio)
{
    const shell::TConfig &c = shell::Config();
    // Kept as a member because the origin is read from it again on each search and print, not only
    // while the form is laid out.
    m_restrito = dp::restritoAFilial(relatorio, c.Login, c.Nivel);
    ClientDataSet_Notas = conjuntoDoDeposito(this, "ClientDataSet_Notas", m_operacional);
    // The branches are read once and serve both combos.
    const QStringList filiais = entradasDeFiliais(QString::fromUtf8(dp::consultas::Filiais), {}, QStringLiteral(" "));
    ComboBox_Filial = campo(QStringLiteral("Filial Destino"), combo("ComboBox_Filial"));
    ComboBox_Filial->addItems(filiais);
    // Comes after the branches, so index 0 below selects the first branch and not the "all" entry,
    // provided the list is not empty.
    ComboBox_Filial->addItem(QLatin1String(dp::Todas));
    ComboBox_Filial->setCurrentIndex(0);
    // Both origin widgets are created whatever the user's rights, and only one is placed on the
    // form while the other is hidden. The derived constructors can therefore edit this combo's
    // entries without testing m_restrito.
    ComboBox_FilialOrigem = combo("ComboBox_FilialOrigem");
    ComboBox_FilialOrigem->addItems(filiais);
    ComboBox_FilialOrigem->setCurrentIndex(0);
    Edit_FilialOrigem = filialDaSessao(this, "Edit_FilialOrigem");
    campo(QStringLiteral("Filial Origem"), m_restrito ? static_cast<QWidget *>(Edit_FilialOrigem) : ComboBox_FilialOrigem);
    (m_restrito ? static_cast<QWidget *>(ComboBox_FilialOrigem) : Edit_FilialOrigem)->hide();
    DBGrid_Notas = shell::CriaGradeConsulta(this, ClientDataSet_Notas,
                                            {{QStringLiteral("FilialAtual"), QStringLiteral("Atual"), 45},
                                             {QStringLiteral("FilialDestino"), QStringLiteral("Destino"), 55},
                                             {QStringLiteral("SerieDoConhecimento"), QString::fromUtf8("Série"), 60},
                                             {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 90},
                                             {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                                             {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 220},
                                             {QStringLiteral("Destinatario"), QStringLiteral("Destinatario"), 220}},
                                            QStringLiteral("DBGrid_Notas"));
    // DEL on this grid leads to Retirar() by way of eventFilter().
    DBGrid_Notas->installEventFilter(this);
    campo(QString(), DBGrid_Notas);
    BitBtn_Pesquisar = botaoNaBarra("BitBtn_Pesquisar", QStringLiteral("Pesquisar"), 0);
    BitBtn_Pesquisar->setToolTip(QStringLiteral("Pesquisar"));
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    // A new destination closes the set, so rows of the former one cannot be printed under it:
    // Imprimir() refuses until the next search. The connection is made after the combo is filled,
    // so filling it does not trigger this.
    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, [this] { ClientDataSet_Notas->close(); });
    setMinimumSize(880, 480);
}

// A restricted user's origin comes straight from the session, not from the hidden combo, whose
// selection means nothing in that case.
QString TForm_RelacaoDeNotasNoDeposito::origemEscolhida() const
{
    if (m_restrito)
        return shell::Config().Filial.trimmed();
    // The "all" entry has to go to the server whole, so it is compared before the cut to two
    // characters; "02 RIO" becomes "02". This screen's own combo lacks that entry, but a derived
    // one adds it.
    return ComboBox_FilialOrigem->currentText().trimmed() == QLatin1String(dp::Todas) ? QLatin1String(dp::Todas)
                                                                                     : codigoDaFilial(ComboBox_FilialOrigem->currentText());
}

// Same rule as for the origin, without the restriction: the destination can be chosen by
// everybody.
QString TForm_RelacaoDeNotasNoDeposito::destinoEscolhido() const
{
    return ComboBox_Filial->currentText().trimmed() == QLatin1String(dp::Todas) ? QLatin1String(dp::Todas)
                                                                               : codigoDaFilial(ComboBox_Filial->currentText());
}

// The heading's text for the origin, with the initials kept, whereas origemEscolhida() yields just
// the code for the request.
QString TForm_RelacaoDeNotasNoDeposito::textoDaOrigem() const
{
    return m_restrito ? Edit_FilialOrigem->text() : ComboBox_FilialOrigem->currentText().trimmed();
}

// For this report the first branch is the origin and the second the destination. The situation
// stays empty; the carrier variants use that place for their own filter.
dp::Pedido TForm_RelacaoDeNotasNoDeposito::pedido() const
{
    return {m_relatorio, origemEscolhida(), destinoEscolhido(), QString()};
}

// An opened but empty set gives the "no movement" message; a failed request has already shown its
// own.
void TForm_RelacaoDeNotasNoDeposito::Pesquisar()
{
    if (abreNotasDoDeposito(*ClientDataSet_Notas, m_operacional, pedido(), QStringLiteral("Aguarde! Pesquisando Notas Fiscais"))
        && ClientDataSet_Notas->isEmpty())
        ui::showMessage(QString::fromUtf8("Não há Movimento para esta Filial"));
}

// Same course as Indisponibilizar(), but through another server method and with no rule on series
// or level checked here.
void TForm_RelacaoDeNotasNoDeposito::Retirar()
{
    data::ClientDataSet &ds = *ClientDataSet_Notas;
    if (!ds.active() || ds.isEmpty())
        return;
    if (!ui::askYesNo(QString::fromUtf8("Deseja Retirar este Conhecimento do Relatório?")))
        return;
    const QString filialLancamento = ds.fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed();
    const QString controle = ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    try {
        // Must succeed before the local rows are dropped, otherwise the grid would hide a bill
        // that the server still has in the deposit.
        m_operacional->appServer().call(QLatin1String(dp::MetodoLimpar), {filialLancamento, controle});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // the bill is out of the deposit with all its invoices
    tiraConhecimentoDoConjunto(ds, filialLancamento, controle);
}

// Prints the set that the last search left open and does not search itself, so rows taken out with
// DEL since then are missing from the paper too.
void TForm_RelacaoDeNotasNoDeposito::Imprimir()
{
    if (!ClientDataSet_Notas->active() || ClientDataSet_Notas->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não Dados para ser Impresso!"));
        return;
    }
    // Date and time come from the server, so the heading does not depend on the workstation's
    // clock. The destination place is left empty.
    const dp::CabecalhoDoDeposito c{dataHoraDoServidor(), textoDaOrigem(), QString(), dataDoServidor()};
    // The rows are turned into plain values first; from here on the printing works on that list
    // and not on the set's cursor.
    const QList<dp::NotaNoDeposito> notas = dp::notasNoDeposito(ClientDataSet_Notas->data());
    // The job is opened and closed by hand here, while the other screens go through
    // imprimeTexto(). The first argument is the line width in columns.
    print::TextJob job(dp::configuracaoDoDeposito(138, QString::fromUtf8("Relação de Conhecimentos no Depósito")));
    job.open();
    dp::imprimeNotasNoDeposito(job, c, instalacao::cidadeDeEntregaNoDeposito(shell::Config().NomeFantasia), notas);
    job.close();
    // Leaves the grid on its first row after printing.
    ClientDataSet_Notas->first();
}

bool TForm_RelacaoDeNotasNoDeposito::eventFilter(QObject *o, QEvent *e)
{
    if (deleteNaGrade(o, e, DBGrid_Notas)) {
        Retirar();
        return true;
    }
    return TelaDeComprovantes::eventFilter(o, e);
}

// ---- bills to this branch ----

TForm_RelacaoDeNotasComDestinoAEstaFilial::TForm_RelacaoDeNotasComDestinoAEstaFilial(remote::ConnectionBroker *licenca,
                                                                                     remote::ConnectionBroker *operacional,
                                                                                     QWidget *parent)
    : TelaDeComprovantes("Form_RelacaoDeNotasComDestinoAEstaFilial",
                         QString::fromUtf8("Relação de Notas em Deposito com Destino a esta Filial"), licenca, operacional, parent)
{
    // Mirror image of the deposit list: here the destination is tied to the session's branch for
    // restricted users, and the origin is free to choose.
    const shell::TConfig &c = shell::Config();
    m_restrito = dp::restritoAFilial(dp::Relatorio::ComDestinoAEstaFilial, c.Login, c.Nivel);
    // One read of the branches fills both the destination and the origin combo.
    const QStringList filiais = entradasDeFiliais(QString::fromUtf8(dp::consultas::Filiais), {}, QStringLiteral(" "));
    ComboBox_Filial = combo("ComboBox_Filial");
    ComboBox_Filial->addItems(filiais);
    ComboBox_Filial->setCurrentIndex(0);
    // As in the deposit list, both destination widgets exist and the one not in use is hidden;
    // Imprimir() picks between them by m_restrito.
    Edit_FilialDestino = filialDaSessao(this, "Edit_FilialDestino");
    campo(QStringLiteral("Filial Destino"), m_restrito ? static_cast<QWidget *>(Edit_FilialDestino) : ComboBox_Filial);
    (m_restrito ? static_cast<QWidget *>(ComboBox_Filial) : Edit_FilialDestino)->hide();
    ComboBox_FilialOrigem = campo(QStringLiteral("Filial Origem"), combo("ComboBox_FilialOrigem"));
    ComboBox_FilialOrigem->addItems(filiais);
    ComboBox_FilialOrigem->setCurrentIndex(0);
    setMinimumWidth(560);
}

void TForm_RelacaoDeNotasComDestinoAEstaFilial::Imprimir()
{
    // The set lives only for this print: there is no grid, so each click searches anew.
    data::ClientDataSet ds;
    // The branch order is reversed compared with the deposit list: the first one is the
    // destination, since the report is about this branch, and the second is the origin. Swapping
    // them would still run but select other bills.
    const dp::Pedido p{dp::Relatorio::ComDestinoAEstaFilial,
                       m_restrito ? shell::Config().Filial.trimmed() : codigoDaFilial(ComboBox_Filial->currentText()),
                       codigoDaFilial(ComboBox_FilialOrigem->currentText()), QString()};
    if (!abreListaDoDeposito(ds, m_operacional, p, QString::fromUtf8("Não há Movimento para esta Filial"), ProgressBar_Progresso))
        return;
    // The heading keeps the order origin, then destination, which is the opposite of the request
    // above.
    const dp::CabecalhoDoDeposito c{dataHoraDoServidor(), ComboBox_FilialOrigem->currentText().trimmed(),
                                    m_restrito ? Edit_FilialDestino->text().trimmed() : ComboBox_Filial->currentText(),
                                    dataDoServidor()};
    const QList<dp::NotaNoDeposito> notas = dp::notasNoDeposito(ds.data());
    print::TextSettings s = dp::configuracaoDoDeposito(138, QString::fromUtf8("Relação de Notas no Depósito"));
    s.preview.look = print::PageLook::Striped;
    s.preview.zoom = -1;
    // The lambda captures by reference, so `c` and `notas` have to outlive the call; both are
    // locals of this method.
    imprimeTexto(s, [&](print::TextJob &job) { dp::imprimeNotasDosConhecimentos(job, dp::ListaDeNotas::ComDestinoAEstaFilial, c, notas); });
}

// ---- weight per destination ----

TForm_RelacaoDePesoPorDestino::TForm_RelacaoDePesoPorDestino(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                             QWidget *parent)
    : TelaDeComprovantes("Form_RelacaoDePesoPorDestino", QStringLiteral("Relação de Peso por Filial Destino"), licenca, operacional,
                         parent)
{
    setMinimumWidth(460);
}

// Makes one request per branch and gathers a line for each, then prints them all at once. Nothing
// is printed until every branch has been summed.
void TForm_RelacaoDePesoPorDestino::Imprimir()
{
    data::ClientDataSet filiais;
    filiais.setRemoteServer(m_operacional);
    filiais.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!shell::AbreConsulta(filiais, QStringLiteral("Select Filial,Sigla from FILIAL Order By Filial"), {},
                             QStringLiteral("Aguarde! Pesquisando Totais das Filiais")))
        return;
    // One step of the bar stands for one branch.
    ProgressBar_Progresso->setMaximum(filiais.recordCount());
    ProgressBar_Progresso->setValue(0);
    QList<dp::PesoDoDestino> linhas;
    // A single set is reused for all the branches and opened again on each pass, so its values
    // have to be copied into the line before the next one.
    data::ClientDataSet soma;
    soma.setRemoteServer(m_operacional);
    soma.setProviderName(QLatin1String(dp::Provider));
    for (filiais.first(); !filiais.eof(); filiais.next()) {
        // The line starts with the code and the initials; the sums are filled in below if the
        // server returns any.
        dp::PesoDoDestino l{filiais.fieldByName(QStringLiteral("Filial"))->asString().trimmed(),
                            filiais.fieldByName(QStringLiteral("Sigla"))->asString().trimmed()};
        // a branch that cannot be summed ends the run: its line never prints empty
        if (!abreNotasDoDeposito(soma, m_operacional, {dp::Relatorio::PesoPorDestino, l.filial, QString(), QString()}, QString())) {
            // abreNotasDoDeposito() may already have reported the cause; here the bar is put back
            // and the lines gathered so far are dropped.
            ProgressBar_Progresso->setValue(0);
            return;
        }
        // A branch without a sum row is still listed, keeping the figures its line was created
        // with. Reading the fields of an empty set is avoided that way.
        if (!soma.isEmpty()) {
            l.volumes = soma.fieldByName(QStringLiteral("Volumes"))->asFloat();
            l.peso = soma.fieldByName(QStringLiteral("Peso"))->asFloat();
            l.frete = soma.fieldByName(QStringLiteral("FreteTotal"))->asFloat();
        }
        linhas.append(l);
        ProgressBar_Progresso->setValue(ProgressBar_Progresso->value() + 1);
    }
    // Fetched once, after the loop, and printed as text; this report takes no heading structure,
    // only the date and the lines.
    const QString data = text::dateToStr(dataDoServidor());
    print::TextSettings s = dp::configuracaoDoDeposito(80, QString::fromUtf8("Relação de Notas no Depósito"));
    s.preview.look = print::PageLook::Striped;
    s.preview.zoom = -1;
    imprimeTexto(s, [&](print::TextJob &job) { dp::imprimePesoPorDestino(job, data, linhas); });
}

// ---- bills awaiting delivery ----

TForm_RelatorioConhecimentoAguardandoEntrega::TForm_RelatorioConhecimentoAguardandoEntrega(remote::ConnectionBroker *licenca,
                                                                                           remote::ConnectionBroker *operacional,
                                                                                           QWidget *parent)
    : TelaDeComprovantes("Form_RelatorioConhecimentoAguardandoEntrega", QStringLiteral("Relatório de Notas Aguardando Entrega"), licenca,
                         operacional, parent)
{
    // No restriction by user here: everybody may choose among all the branches the query returns.
    ComboBox_Filial = campo(QStringLiteral("Filial"), combo("ComboBox_Filial"));
    ComboBox_Filial->addItems(entradasDeFiliais(QStringLiteral("Select Filial, Sigla From FILIAL Order By Filial"), {}, QStringLiteral(" ")));
    ComboBox_Filial->setCurrentIndex(0);
    setMinimumWidth(480);
}

// Only the branch filters this list, so the second branch and the situation stay empty. A failed
// or empty search ends here, its message already shown by abreListaDoDeposito().
void TForm_RelatorioConhecimentoAguardandoEntrega::Imprimir()
{
    data::ClientDataSet ds;
    if (!abreListaDoDeposito(ds, m_operacional, {dp::Relatorio::AguardandoEntrega, codigoDaFilial(ComboBox_Filial->currentText()), {}, {}},
                             QString::fromUtf8("Não há movimento para esta filial"), ProgressBar_Progresso))
        return;
    const dp::CabecalhoDoDeposito c{dataHoraDoServidor(), QString(), QString(), dataDoServidor()};
    const QList<dp::NotaNoDeposito> notas = dp::notasNoDeposito(ds.data());
    print::TextSettings s = dp::configuracaoDoDeposito(147, QString::fromUtf8("Relatório de Conhecimentos Aguardando Entrega"));
    s.preview.zoom = 63;
    // Uses the same print routine as the list of bills to this branch; the ListaDeNotas value
    // tells it which of the two to lay out.
    imprimeTexto(s, [&](print::TextJob &job) { dp::imprimeNotasDosConhecimentos(job, dp::ListaDeNotas::AguardandoEntrega, c, notas); });
}

// ---- the carriers' depot lists ----

TForm_RelacaoDeNotasNoDepositoCabrunel::TForm_RelacaoDeNotasNoDepositoCabrunel(remote::ConnectionBroker *licenca,
                                                                               remote::ConnectionBroker *operacional, QWidget *parent)
    : TForm_RelacaoDeNotasNoDeposito("Form_RelacaoDeNotasNoDepositoCabrunel", QString::fromUtf8("Relação de Mercadorias no Depósito"),
                                     dp::Relatorio::DepositoCabrunel, licenca, operacional, parent)
{
    const shell::TConfig &c = shell::Config();
    // Adds "all" as the last origin, which the base screen does not offer; origemEscolhida()
    // already knows how to pass it on. The selection stays on the first branch.
    ComboBox_FilialOrigem->addItem(QLatin1String(dp::Todas));
    ComboBox_TipoDeEmbarque = campo(QStringLiteral("Tipo de Embarque"), combo("ComboBox_TipoDeEmbarque"));
    // The texts are more than captions: pedido() sends the chosen one to the server as it stands,
    // so changing a spelling here changes the request.
    ComboBox_TipoDeEmbarque->addItems({QLatin1String(dp::AguardandoEmbarque), QLatin1String(dp::AguardandoEntrega), QStringLiteral("ANBOS")});
    ComboBox_TipoDeEmbarque->setCurrentIndex(0);
    // Like a new destination, another shipment type closes the set, so the printed list cannot
    // differ from the type shown.
    connect(ComboBox_TipoDeEmbarque, &QComboBox::currentIndexChanged, this, [this] { ClientDataSet_Notas->close(); });
    // The two radio buttons share this parent, which makes them exclude each other without
    // affecting other radio buttons on the form.
    Panel_Imprime = new QWidget(this);
    Panel_Imprime->setObjectName(QStringLiteral("Panel_Imprime"));
    auto *h = new QHBoxLayout(Panel_Imprime);
    h->setContentsMargins(0, 0, 0, 0);
    RadioButton_Peso = new QRadioButton(QStringLiteral("Peso"), Panel_Imprime);
    RadioButton_Peso->setObjectName(QStringLiteral("RadioButton_Peso"));
    RadioButton_PesoCubado = new QRadioButton(QStringLiteral("Peso Cubado"), Panel_Imprime);
    RadioButton_PesoCubado->setObjectName(QStringLiteral("RadioButton_PesoCubado"));
    h->addWidget(RadioButton_Peso);
    h->addWidget(RadioButton_PesoCubado);
    h->addStretch();
    campo(QStringLiteral("Imprime"), Panel_Imprime);
    (instalacao::pesoCubadoMarcadoNoDeposito(c.NomeFantasia, c.Filial) ? RadioButton_PesoCubado : RadioButton_Peso)->setChecked(true);
    // layout A has its own weight columns: the choice goes with it
    mostraCliente(Panel_Imprime, !instalacao::layoutCabrunelNoDeposito(c.NomeFantasia, c.Filial));
}

// The base request with the shipment type in the place of the situation.
dp::Pedido TForm_RelacaoDeNotasNoDepositoCabrunel::pedido() const
{
    return {m_relatorio, origemEscolhida(), destinoEscolhido(), ComboBox_TipoDeEmbarque->currentText()};
}

// Prints the rows already searched, as the base screen does, but with the carrier's heading and a
// choice between two layouts.
void TForm_RelacaoDeNotasNoDepositoCabrunel::Imprimir()
{
    if (!ClientDataSet_Notas->active() || ClientDataSet_Notas->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Dados para ser Impresso!"));
        return;
    }
    const shell::TConfig &c = shell::Config();
    // The layout is decided from the company name and branch of the session, by the same test that
    // showed or hid the weight choice in the constructor; the two have to agree.
    const dp::CabecaDoDepositoCabrunel cabeca{c.RazaoSocial, dataHoraDoServidor(), textoDaOrigem(), dataDoServidor(),
                                              instalacao::layoutCabrunelNoDeposito(c.NomeFantasia, c.Filial),
                                              RadioButton_PesoCubado->isChecked()};
    const QList<dp::NotaNoDeposito> notas = dp::notasNoDeposito(ClientDataSet_Notas->data());
    // The line width is taken from the layout stored in the heading, so paper width and printed
    // columns follow one decision.
    imprimeTexto(dp::configuracaoDoDeposito(dp::colunasDoDepositoCabrunel(cabeca.layoutA), QString::fromUtf8("Relação de Conhecimentos no Depósito")),
                 [&](print::TextJob &job) { dp::imprimeDepositoCabrunel(job, cabeca, notas); });
    ClientDataSet_Notas->first();
}

// Builds on the deposit list and then narrows the origins. The entries are removed from the last
// to the first, because removing one shifts those after it and an upward loop would skip the next
// entry.
TForm_RelacaoDeNotasNoDepositoZNQ::TForm_RelacaoDeNotasNoDepositoZNQ(remote::ConnectionBroker *licenca,
                                                                     remote::ConnectionBroker *operacional, QWidget *parent)
    : TForm_RelacaoDeNotasNoDeposito("Form_RelacaoDeNotasNoDepositoZNQ", QString::fromUtf8("Relação de Mercadorias no Depósito"),
                                     dp::Relatorio::DepositoZNQ, licenca, operacional, parent)
{
    // the origin is where the goods are: the partner branch "FR" holds none
    for (int i = ComboBox_FilialOrigem->count() - 1; i >= 0; --i)
        if (codigoDaFilial(ComboBox_FilialOrigem->itemText(i)) == QLatin1String("FR"))
            ComboBox_FilialOrigem->removeItem(i);
    // Selects the first remaining branch again, since the removal may have taken out the current
    // one.
    ComboBox_FilialOrigem->setCurrentIndex(0);
    auto *calculo = new QWidget(this);
    auto *h = new QHBoxLayout(calculo);
    h->setContentsMargins(0, 0, 0, 0);
    RadioButton_AguardandoCalculo = new QRadioButton(QStringLiteral("Aguardando Calculo de Frete"), calculo);
    RadioButton_AguardandoCalculo->setObjectName(QStringLiteral("RadioButton_AguardandoCalculo"));
    RadioButton_Todos = new QRadioButton(QStringLiteral("Aguardando Calculo de Frete e Frete Calculado"), calculo);
    RadioButton_Todos->setObjectName(QStringLiteral("RadioButton_Todos"));
    RadioButton_Todos->setChecked(true);
    h->addWidget(RadioButton_AguardandoCalculo);
    h->addWidget(RadioButton_Todos);
    h->addStretch();
    campo(QString(), calculo);
    CheckBox_GerarPlanilha = campo(QString(), marca("CheckBox_GerarPlanilha", QStringLiteral("Gerar Planilha Excel"), false));
    // Not needed here: Imprimir() does the search itself.
    BitBtn_Pesquisar->hide();
}

// Folder below the installation, not the user's documents. Imprimir() creates it when it is
// missing.
QString TForm_RelacaoDeNotasNoDepositoZNQ::pastaDaPlanilha()
{
    return QDir(os::installFolder()).filePath(QStringLiteral("Planilhas/CT-e"));
}

// The base request with the freight filter in the last place: the awaiting-calculation value when
// that button is checked, otherwise nothing, which stands for both kinds.
dp::Pedido TForm_RelacaoDeNotasNoDepositoZNQ::pedido() const
{
    return {m_relatorio, origemEscolhida(), destinoEscolhido(),
            RadioButton_AguardandoCalculo->isChecked() ? QLatin1String(dp::AguardandoCalculo) : QString()};
}

// Search, preview and, if asked for, spreadsheet in one click. The order matters: the set must be
// filled before the rows are copied, and the spreadsheet uses the same copy as the pages, so both
// show the same bills.
void TForm_RelacaoDeNotasNoDepositoZNQ::Imprimir()
{
    Pesquisar();
    // Returns without a word because Pesquisar() has already told the user that there is nothing
    // to list.
    if (!ClientDataSet_Notas->active() || ClientDataSet_Notas->isEmpty())
        return;
    const shell::TConfig &c = shell::Config();
    const QDate hoje = dataDoServidor();
    const QList<dp::NotaNoDeposito> notas = dp::notasNoDeposito(ClientDataSet_Notas->data());
    // The address parts are joined with spaces and trimmed again, so a missing number leaves no
    // trailing blank: "Rua", "Azul" and "" give "Rua Azul". The time stamp is the workstation's,
    // while `hoje` comes from the server.
    const dp::CabecaDoDepositoZNQ cabeca{c.RazaoSocial,
                                         QStringList{c.TipoDeEndereco.trimmed(), c.Endereco.trimmed(), c.Numero.trimmed()}.join(u' ').trimmed(),
                                         c.Cidade.trimmed() + u' ' + c.Uf.trimmed(),
                                         c.Site.trimmed(),
                                         text::dateTimeToStr(QDateTime::currentDateTime()),
                                         textoDaOrigem(),
                                         ComboBox_Filial->currentText().trimmed(),
                                         RadioButton_AguardandoCalculo->isChecked(),
                                         hoje};
    print::previewPages(dp::relatorioDoDepositoZNQ(cabeca, notas));
    ClientDataSet_Notas->first();
    // The spreadsheet is an extra to the preview, so without the mark the work ends here.
    if (!CheckBox_GerarPlanilha->isChecked())
        return;
    const QString pasta = pastaDaPlanilha();
    // Creates missing parent folders too and does nothing when the folder is already there.
    QDir().mkpath(pasta);
    // The file name is fixed, so each run writes to the same file. That is why a copy still open
    // in a spreadsheet program can get in the way.
    const QString arquivo = QDir(pasta).filePath(QLatin1String(dp::PlanilhaDoDeposito));
    try {
        office::writeXlsx(arquivo, {dp::planilhaDoDepositoZNQ(notas, hoje)});
    } catch (const office::SpreadsheetError &) {
        // Any write error is reported as the file being open elsewhere. The method then returns,
        // so an older file is not opened as if it were the new one.
        ui::showMessage(QStringLiteral("A Planilha ") + QFileInfo(arquivo).fileName() + QString::fromUtf8(" pode esta aberta!\nVocê precisa primeiro fechar a Planilha para Salvar."));
        return;
    }
    // Reached only after a successful write.
    office::openWithDesktop(arquivo);
}

// Ties each screen's name to a function that creates it. The names are the keys by which the
// registry finds a screen, so they must match what the callers ask for. Each constructor has to
// stay callable without arguments.
void registraTelasDoDeposito()
{
    ui::registerScreen(QStringLiteral("TForm_ManutencaoNotasAguardandoEntrega"), [] { return new TForm_ManutencaoNotasAguardandoEntrega; });
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeNotasNoDeposito"), [] { return new TForm_RelacaoDeNotasNoDeposito; });
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeNotasNoDepositoCabrunel"), [] { return new TForm_RelacaoDeNotasNoDepositoCabrunel; });
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeNotasNoDepositoZNQ"), [] { return new TForm_RelacaoDeNotasNoDepositoZNQ; });
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeNotasComDestinoAEstaFilial"),
                       [] { return new TForm_RelacaoDeNotasComDestinoAEstaFilial; });
    ui::registerScreen(QStringLiteral("TForm_RelacaoDePesoPorDestino"), [] { return new TForm_RelacaoDePesoPorDestino; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioConhecimentoAguardandoEntrega"),
                       [] { return new TForm_RelatorioConhecimentoAguardandoEntrega; });
    // The delivery-date list and its chart register themselves through their own functions, called
    // here so that one call covers the whole group.
    registraTelasDeDataDeEntrega();
    registraTelaDeDataDeEntregaGrafico();
}

} // namespace cv::delivery
