/*
 * Shows the unsolved occurrences of the session's branch on two tabs, bills and pickups, and sends
 * the chosen solution to the operational server. Each tab has its own data set, grid, option combo
 * and four history lines, built by the same panel helper. Bills are searched on demand by
 * Pesquisar, while pickups are read when their tab is first shown. Solucionar and SolucionarColeta
 * act on the current row of their own data set, check it, ask the user and then make one remote
 * call. History texts belong to the current row, so moving in either list clears them.
 */
#include "delivery/occurrences/OcorrenciaSolucao.h"

#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/occurrences/BarraDasTelas.h"
#include "delivery/occurrences/ConsultasDeLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "registers/FrotaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

// Accented literals and the narrow query constants of consulta both pass through here, since both
// are taken as UTF-8.
QString u8s(const char *s) { return QString::fromUtf8(s); }

// Four history edits of 100 upper-case characters under the option combo and "OK".
QWidget *painelDeSolucao(QWidget *pai, QComboBox *&opcao, const QStringList &opcoes, int preselecionada, QPushButton *&ok,
                         QLineEdit *(&historico)[4], const char *sufixo)
{
    // The widgets are handed back through the reference parameters, so the caller's members are
    // set only once this has returned. The suffix keeps object names apart: "" gives
    // Edit_Historico1 to Edit_Historico4, and "Coleta" gives Edit_HistoricoColeta1 to
    // Edit_HistoricoColeta4.
    auto *painel = new QWidget(pai);
    auto *g = new QGridLayout(painel);
    opcao = new QComboBox(painel);
    opcao->setObjectName(QStringLiteral("ComboBox_Opcao") + QLatin1String(sufixo));
    // The position in this list is what goes to the server, as text, so the order is part of the
    // remote call. On the bill tab "0" is the return to the sender and "1" the redelivery;
    // reordering the items would send a different solution under the same label.
    opcao->addItems(opcoes);
    opcao->setCurrentIndex(preselecionada);
    ok = new QPushButton(QStringLiteral("OK"), painel);
    ok->setObjectName(QStringLiteral("BitBtn_OK") + QLatin1String(sufixo));
    g->addWidget(new QLabel(u8s("Solução"), painel), 0, 0);
    g->addWidget(opcao, 0, 1);
    g->addWidget(ok, 0, 2);
    for (int i = 0; i < 4; ++i) {
        historico[i] = new QLineEdit(painel);
        historico[i]->setObjectName(QStringLiteral("Edit_Historico%1%2").arg(QLatin1String(sufixo)).arg(i + 1));
        historico[i]->setMaxLength(100);
        // textEdited fires for typing only, not for setText, so the handler does not call itself.
        QObject::connect(historico[i], &QLineEdit::textEdited, historico[i], [e = historico[i]](const QString &t) {
            // setText moves the cursor to the end; without restoring it, a letter typed in the
            // middle of the line would throw the user to its end.
            const int p = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(p);
        });
        g->addWidget(historico[i], i + 1, 0, 1, 3);
    }
    return painel;
}

} // namespace

// Builds the data sets before the grids that show them, and connects the signals last, when the
// widgets they use exist. A null broker argument is replaced in the initializer list, so the
// methods below use the two members without looking at the arguments again.
TForm_OcorrenciaSolucao::TForm_OcorrenciaSolucao(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                 QWidget *parent)
    : QWidget(parent), m_operacional(brokerOperacional(operacional)), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_OcorrenciaSolucao"));
    setWindowTitle(u8s("Solucionar Ocorrência com Nota Fiscal e Coleta"));
    // Closing destroys the screen, so it must be created with new, and a pointer to it must not be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // Both sets share one general provider and carry no query yet; AbreConsulta supplies the SQL
    // and the parameters when a list is opened.
    for (data::ClientDataSet **ds : {&ClientDataSet_Ocorrencia, &ClientDataSet_Coleta}) {
        *ds = new data::ClientDataSet(this);
        (*ds)->setRemoteServer(m_operacional);
        (*ds)->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    }
    ClientDataSet_Ocorrencia->setObjectName(QStringLiteral("ClientDataSet_Ocorrencia"));
    ClientDataSet_Coleta->setObjectName(QStringLiteral("ClientDataSet_Coleta"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_Fechar = botaoDaBarra(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    ToolButton_Anterior = botaoDaBarra(barra, "ToolButton_Anterior", QStringLiteral("<"));
    ToolButton_Proximo = botaoDaBarra(barra, "ToolButton_Proximo", QStringLiteral(">"));
    ToolButton_Ajuda = botaoDaBarra(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    raiz->addWidget(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);

    auto *cnh = new QWidget(PageControl);
    auto *lc = new QVBoxLayout(cnh);
    auto *busca = new QHBoxLayout;
    ComboBox_Pesquisa = new QComboBox(cnh);
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    ComboBox_Pesquisa->addItems({QStringLiteral("LISTAR TODAS"), QStringLiteral("NOTA FISCAL"), QStringLiteral("REMETENTE"),
                                 QStringLiteral("DESTINATARIO")});
    // Starts on the invoice search. No query runs here, because the combo is connected further
    // down and activated answers only to the user.
    ComboBox_Pesquisa->setCurrentIndex(1);
    Edit_Pesquisa = new QLineEdit(cnh);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    busca->addWidget(ComboBox_Pesquisa);
    busca->addWidget(Edit_Pesquisa, 1);
    lc->addLayout(busca);
    DBGrid_Ocorrencia = shell::CriaGradeConsulta(cnh, ClientDataSet_Ocorrencia,
                                                 {{QStringLiteral("NotaFiscal"), QStringLiteral("N. Fiscal"), 80, {}},
                                                  {QStringLiteral("RazaoSocialRemetente"), QStringLiteral("Remetente"), 200, {}},
                                                  {QStringLiteral("RazaoSocialDestinatario"), u8s("Destinatário"), 200, {}},
                                                  {QStringLiteral("Descricao"), u8s("Ocorrência"), 220, {}},
                                                  {QStringLiteral("DataDaOcorrencia"), QStringLiteral("Data Ocorr."), 80, QStringLiteral("dd/mm/yyyy")},
                                                  {QStringLiteral("ValorDaNota"), QStringLiteral("R$ V. Nota"), 80, QStringLiteral("0.00")},
                                                  {QStringLiteral("FreteTotal"), QStringLiteral("R$ Frete"), 80, QStringLiteral("0.00")}},
                                                 QStringLiteral("DBGrid_Ocorrencia"));
    lc->addWidget(DBGrid_Ocorrencia, 1);
    lc->addWidget(painelDeSolucao(cnh, ComboBox_Opcao, {QStringLiteral("DEVOLUCAO P/ O REMETENTE"), QStringLiteral("DISPONIBILIZAR P/ RE-ENTREGA")},
                                  1, BitBtn_OK, Edit_Historico, ""));
    // the first line is the screen's
    Edit_Historico[0]->setReadOnly(true);
    PageControl->addTab(cnh, u8s("Ocorrências com CTRC/NH não Solucionadas"));

    auto *col = new QWidget(PageControl);
    auto *ll = new QVBoxLayout(col);
    DBGrid_Coleta = shell::CriaGradeConsulta(col, ClientDataSet_Coleta,
                                             {{QStringLiteral("Coleta"), QStringLiteral("Coleta"), 80, {}},
                                              {QStringLiteral("RazaoSocial"), QStringLiteral("RazaoSocial"), 220, {}},
                                              {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 60, {}},
                                              {QStringLiteral("Descricao"), u8s("Ocorrência"), 220, {}},
                                              {QStringLiteral("DataDaOcorrencia"), QStringLiteral("Data "), 80, QStringLiteral("dd/mm/yyyy")},
                                              {QStringLiteral("SituacaoDaOcorrencia"), u8s("Situação"), 160, {}}},
                                             QStringLiteral("DBGrid_Coleta"));
    ll->addWidget(DBGrid_Coleta, 1);
    // Unlike on the bill tab, the first line stays open for typing here. No date and login stamp
    // is written into it; the login travels as a separate argument of the call.
    ll->addWidget(painelDeSolucao(col, ComboBox_OpcaoColeta, {QStringLiteral("DISPONIBILIZAR PARA COLETAR"), QStringLiteral("CANCELAR COLETA")},
                                  0, BitBtn_OKColeta, Edit_HistoricoColeta, "Coleta"));
    PageControl->addTab(col, u8s("Ocorrências com Coleta não Solucionadas"));
    resize(1000, 560);

    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // Looks at the visible tab at the moment of the click, so the two arrow buttons serve both
    // lists. A list that has not been opened is left alone.
    const auto atual = [this] { return PageControl->currentIndex() == 0 ? ClientDataSet_Ocorrencia : ClientDataSet_Coleta; };
    connect(ToolButton_Anterior, &QToolButton::clicked, this, [atual] { if (atual()->active()) atual()->prior(); });
    connect(ToolButton_Proximo, &QToolButton::clicked, this, [atual] { if (atual()->active()) atual()->next(); });
    // activated also fires when the same item is picked again, so choosing "LISTAR TODAS" a second
    // time repeats the search.
    connect(ComboBox_Pesquisa, &QComboBox::activated, this, &TForm_OcorrenciaSolucao::tipoEscolhido);
    // editingFinished comes from Enter and also from losing the focus; the blank test keeps a user
    // who only passes through the empty field from starting a search.
    connect(Edit_Pesquisa, &QLineEdit::editingFinished, this, [this] {
        if (!Edit_Pesquisa->text().trimmed().isEmpty())
            Pesquisar();
    });
    connect(BitBtn_OK, &QPushButton::clicked, this, &TForm_OcorrenciaSolucao::Solucionar);
    connect(BitBtn_OKColeta, &QPushButton::clicked, this, &TForm_OcorrenciaSolucao::SolucionarColeta);
    // The pickup query waits for the first visit to its tab. If it fails, the flag stays false and
    // the next visit tries again.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && !m_coletasLidas)
            abreColetas();
    });
    // A text typed for one occurrence must not be sent with another, so a move in either list
    // empties the lines of both panels.
    for (data::ClientDataSet *ds : {ClientDataSet_Ocorrencia, ClientDataSet_Coleta})
        connect(ds, &data::ClientDataSet::scrolled, this, &TForm_OcorrenciaSolucao::limpaHistoricos);
}

// clear() does not emit textEdited, so the upper-case handlers stay out of this. The stamp that
// Solucionar writes into the first bill line goes too.
void TForm_OcorrenciaSolucao::limpaHistoricos()
{
    for (QLineEdit *e : Edit_Historico)
        e->clear();
    for (QLineEdit *e : Edit_HistoricoColeta)
        e->clear();
}

// Index 0 lists everything and needs no text, so the edit is hidden and the search runs at once.
// The other choices only move the focus and wait for the user to finish typing.
void TForm_OcorrenciaSolucao::tipoEscolhido()
{
    const bool todas = ComboBox_Pesquisa->currentIndex() == 0;
    Edit_Pesquisa->setVisible(!todas);
    if (todas) {
        Pesquisar();
        return;
    }
    Edit_Pesquisa->setFocus();
}

// Starts from a base query with three parameters and adds one filter with P3, or none for index 0.
// An invoice search thus runs with P0 to P3, and a full listing with P0 to P2 only.
void TForm_OcorrenciaSolucao::Pesquisar()
{
    const int tipo = ComboBox_Pesquisa->currentIndex();
    QString sql = u8s(consulta::OcorrenciasSemSolucao);
    QList<data::Param> p{{QStringLiteral("P0"), shell::Config().Filial.trimmed()}, {QStringLiteral("P1"), QStringLiteral("AGUARDANDO SOLUCAO")},
                         {QStringLiteral("P2"), QStringLiteral("NAO")}};
    const QString texto = Edit_Pesquisa->text();
    if (tipo == 1) {
        QString nota;
        // The invoice text has to convert to a number. When it does not, the method leaves before
        // any query, so the rows already listed stay as they are.
        try {
            nota = shell::IncrementaComZeros(texto.trimmed(), 0, 8);
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(u8s("Digite somente Número..."));
            Edit_Pesquisa->setFocus();
            return;
        }
        // The converted number goes back into the edit, so the user sees exactly the value that is
        // compared.
        Edit_Pesquisa->setText(nota);
        sql += u8s(consulta::SemSolucaoPelaNota);
        p.append({QStringLiteral("P3"), nota});
    } else if (tipo == 2 || tipo == 3) {
        // Sender and recipient differ only in the filter appended, so they share P3. The percent
        // sign is added after EscapaLike has run and stays a wildcard: SILVA is searched as
        // SILVA%.
        sql += u8s(tipo == 2 ? consulta::SemSolucaoPeloRemetente : consulta::SemSolucaoPeloDestinatario);
        // names that begin with the text as typed
        p.append({QStringLiteral("P3"), shell::EscapaLike(texto.trimmed()) + u'%'});
    }
    // The wait notice is taken down right after the query, before a message box or a change of
    // focus can follow.
    shell::MostraProcessa(u8s("Aguarde! Pesquisando Ocorrências sem Solução"));
    const bool aberto = shell::AbreConsulta(*ClientDataSet_Ocorrencia, sql, p);
    shell::FechaProcessa();
    // Done before the result is tested, so the lines are emptied after a failed query as well.
    limpaHistoricos();
    if (!aberto)
        return;
    // The focus goes where the next step is. With no row it returns to the search, to the combo
    // for a full listing because the edit is hidden then. With one row it goes to the option, as
    // nothing is left to choose, and with several it goes to the grid.
    const int n = ClientDataSet_Ocorrencia->recordCount();
    if (n == 0) {
        ui::showMessage(u8s("Não foi Encontrado nenhum Nota Fiscal Aquardando Solução de Ocorrências..."));
        if (tipo == 0)
            ComboBox_Pesquisa->setFocus();
        else
            Edit_Pesquisa->setFocus();
    } else if (n == 1) {
        ComboBox_Opcao->setFocus();
    } else {
        DBGrid_Ocorrencia->setFocus();
    }
}

// Works through its refusals in order: no row, row already solved, user says no, history missing.
// Only then is the server called. After a success the list is closed, so solving another bill
// takes a new search.
void TForm_OcorrenciaSolucao::Solucionar()
{
    data::ClientDataSet *ds = ClientDataSet_Ocorrencia;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(u8s("Nao há Ocorrência para ser Solucionda..."));
        DBGrid_Ocorrencia->setFocus();
        return;
    }
    // Reads the current row each time it is called; the trimming lets the comparison with the
    // status text ignore padding.
    const auto tx = [ds](const char *c) { return ds->fieldByName(QLatin1String(c))->asString().trimmed(); };
    if (tx("SituacaoDaOcorrencia") != QLatin1String("AGUARDANDO SOLUCAO")) {
        ui::showMessage(u8s("Ocorrência já foi Solucionada..."));
        DBGrid_Ocorrencia->setFocus();
        return;
    }
    if (!ui::askYesNo(u8s("Deseja Solucionar a Ocorrência da Nota Fiscal ") + tx("Conhecimento") + u'\r' + QStringLiteral("com a opcao ")
                      + ComboBox_Opcao->currentText()))
        return;
    // The stamp takes its date through the licence broker, not from the workstation clock. It must
    // be written before the call, which sends it as the first history line.
    Edit_Historico[0]->setText(QStringLiteral("SOLUCIONADO EM: ") + text::dateToStr(registers::DataDoServidor(m_licenca))
                               + QStringLiteral(" POR: ") + shell::Config().Login.trimmed());
    // The first line is left out on purpose: it was filled just above, so including it would let
    // this test pass without a word from the user. After a refusal the stamp stays visible, and
    // the next attempt writes it again.
    if ((Edit_Historico[1]->text() + Edit_Historico[2]->text() + Edit_Historico[3]->text()).trimmed().isEmpty()) {
        ui::showMessage(u8s("Informe o histórico da resolução da ocorrência"));
        return;
    }
    shell::MostraProcessa(u8s("Aguarde! Solucionando a Ocorrência..."));
    bool ok = false;
    try {
        // The arguments are positional. First come four fields that identify the row, then the
        // option index as text, the session's branch, the series and the four history lines. The
        // row's own branch and the session's are separate arguments and may differ.
        ok = m_operacional->appServer()
                 .call(QStringLiteral("SolucionarOcorrencia"),
                       {tx("Filial"), tx("Lancamento"), tx("FilialLancamento"), tx("Controle"), QString::number(ComboBox_Opcao->currentIndex()),
                        shell::Config().Filial.trimmed(), QStringLiteral("001"), Edit_Historico[0]->text().trimmed(),
                        Edit_Historico[1]->text().trimmed(), Edit_Historico[2]->text().trimmed(), Edit_Historico[3]->text().trimmed()})
                 .toBool();
    } catch (const data::RemoteError &e) {
        // The notice is closed on the error path too, before the server's message is shown. A
        // plain false answer ends the method without a message and keeps the list and the texts.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    if (!ok)
        return;
    ui::showMessage(u8s("OK - Ocorrência Solucionada com Sucesso..."));
    // the user searches again
    ds->close();
    limpaHistoricos();
}

void TForm_OcorrenciaSolucao::abreColetas()
{
    // The result of the opening is also the flag that stops a second read, so after one success
    // the pickup list is not queried again while this screen lives.
    m_coletasLidas = shell::AbreConsulta(*ClientDataSet_Coleta, u8s(consulta::OcorrenciasDeColetaSemSolucao),
                                         {{QStringLiteral("P0"), shell::Config().Filial.trimmed()}, {QStringLiteral("P1"), QStringLiteral("NAO")}});
}

// Follows the same refusals as the bill version, but the history lines may all be blank. The list
// stays open after a success, and the solved row is marked in place.
void TForm_OcorrenciaSolucao::SolucionarColeta()
{
    data::ClientDataSet *ds = ClientDataSet_Coleta;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(u8s("Nao ha Ocorrência para ser Solucionda..."));
        DBGrid_Coleta->setFocus();
        return;
    }
    const auto tx = [ds](const char *c) { return ds->fieldByName(QLatin1String(c))->asString().trimmed(); };
    if (tx("SituacaoDaOcorrencia") != QLatin1String("AGUARDANDO SOLUCAO")) {
        ui::showMessage(u8s("Ocorrência já foi Solucionada..."));
        DBGrid_Coleta->setFocus();
        return;
    }
    if (!ui::askYesNo(u8s("Deseja Solucionar a Ocorrência da Coleta ") + tx("Coleta") + u'\r' + QStringLiteral("com a opcao ")
                      + ComboBox_OpcaoColeta->currentText()))
        return;
    shell::MostraProcessa(u8s("Aguarde! Solucionando a Ocorrência..."));
    bool ok = false;
    try {
        // The first eleven arguments have the same order as in SolucionarOcorrencia; the login
        // follows as the twelfth, since no stamp line carries it here.
        ok = m_operacional->appServer()
                 .call(QStringLiteral("SolucionarOcorrenciaColeta"),
                       {tx("Filial"), tx("Lancamento"), tx("FilialLancamento"), tx("Controle"), QString::number(ComboBox_OpcaoColeta->currentIndex()),
                        shell::Config().Filial.trimmed(), QStringLiteral("001"), Edit_HistoricoColeta[0]->text().trimmed(),
                        Edit_HistoricoColeta[1]->text().trimmed(), Edit_HistoricoColeta[2]->text().trimmed(),
                        Edit_HistoricoColeta[3]->text().trimmed(), shell::Config().Login.trimmed()})
                 .toBool();
    } catch (const data::RemoteError &) {
        ok = false;   // nothing is shown, as on a false answer
    }
    shell::FechaProcessa();
    if (!ok)
        return;
    // marked on the screen only, so a second "OK" is refused
    const bool log = ds->logChanges();
    // With logging off, the edit does not enter the data set's change log and so does not become a
    // pending update. The former setting is put back after the post.
    ds->setLogChanges(false);
    ds->edit();
    // The pickup list is not read again, so the row remains visible; the check at the top compares
    // this field and finds a value other than "AGUARDANDO SOLUCAO".
    ds->fieldByName(QStringLiteral("SituacaoDaOcorrencia"))->setValue(QStringLiteral("OCORRENCIA SOLUCIONADA"));
    ds->post();
    ds->setLogChanges(log);
}

// Receives the keys that the focused control did not use. Those handled here are accepted at the
// end; the rest go to the base class and return early, so they can still reach the parent.
void TForm_OcorrenciaSolucao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        // The deletion that follows a close is deferred to the event loop, so the event can still
        // be accepted below.
        close();
    } else if (e->key() == Qt::Key_F10 && ClientDataSet_Ocorrencia->active()) {
        ClientDataSet_Ocorrencia->prior();
    } else if (e->key() == Qt::Key_F11 && ClientDataSet_Ocorrencia->active()) {
        ClientDataSet_Ocorrencia->next();
    } else if (capturaPelaTecla(this, e)) {
    } else {
        // The empty branch above is deliberate: a true result from capturaPelaTecla means the key
        // has been dealt with, and it only needs accepting.
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

} // namespace cv::delivery
