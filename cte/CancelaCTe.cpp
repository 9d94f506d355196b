/*
 * Runs the screen that lists CT-e documents and cancels the one on the current row, either by
 * marking it on the application server or by sending the event to SEFAZ from here. Pesquisar fills
 * ClientDataSet_CTe, and moving through its rows refreshes the two XML panes through linhaMudou.
 * Cancelar takes the current row through permission, status, invoice, manifest and delivery
 * checks, and cancelaNoSefaz then sends the event and has the server record it.
 * ClientDataSet_Geral is one scratch dataset shared by the small lookups, so each lookup must copy
 * what it needs and close it before the next one starts.
 */
#include "cte/CancelaCTe.h"

#include "cte/AcoesDoDacte.h"

#include "cte/ConfiguraCte.h"
#include "cte/ConsultasDaInutilizacao.h"
#include "cte/Instalacao.h"
#include "cte/InutilizacaoRegras.h"
#include "cte/PreparoSefaz.h"
#include "cte/RespostaDaSefaz.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Autoriza.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

// Exact, case-sensitive match after trimming, so "MASTER " passes and "master" does not. The
// constructor uses it to hide two actions, and their handlers test it again when they run.
bool ehMasterDoCancelamento() { return shell::Config().Login.trimmed() == QLatin1String("MASTER"); }

} // namespace

// The operational broker is resolved right here, while the licence broker is kept as passed and
// resolved in cancelaNoSefaz, when the server clock is needed.
TForm_CancelaCTe::TForm_CancelaCTe(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(tela::brokerOperacional(operacional)), m_licenca(licenca)
{
    auto *raiz = tela::janelaDeSefaz(this, "Form_CancelaCTe", QStringLiteral("Cancelamento de CT-e"), 1020, 660);
    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    zazCTeDataSet1 = std::make_unique<fiscal::TfdCTeDataSet>();
    ClientDataSet_CTe = tela::conjunto(this, "ClientDataSet_CTe", m_operacional);
    ClientDataSet_Geral = tela::conjunto(this, "ClientDataSet_Geral", m_operacional);

    ToolBar_Cancelamento = tela::barra(this, "ToolBar_Cancelamento");
    Action_Cancelar = tela::acao(ToolBar_Cancelamento, "Action_Cancelar", QStringLiteral("Cancelar CT-e"));
    Action_Dacte = tela::acao(ToolBar_Cancelamento, "Action_Dacte", QStringLiteral("DACTE"));
    Action_GerarPdf = tela::acao(ToolBar_Cancelamento, "Action_GerarPdf", QStringLiteral("Gerar PDF"));
    Action_ResgatarLote = tela::acao(ToolBar_Cancelamento, "Action_ResgatarLote", QStringLiteral("Resgatar Lote"));
    Action_CancelamentoAvulso = tela::acao(ToolBar_Cancelamento, "Action_CancelamentoAvulso", QStringLiteral("Cancelamento Avulso"));
    Action_Ajuda = tela::acao(ToolBar_Cancelamento, "Action_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = tela::acao(ToolBar_Cancelamento, "Action_Fechar", QStringLiteral("&Fechar"));
    // Visibility is decided once, from the login in force when the screen is built. The handlers
    // behind these two actions repeat the test, so showing an action does not by itself grant the
    // operation.
    Action_ResgatarLote->setVisible(ehMasterDoCancelamento());
    Action_CancelamentoAvulso->setVisible(ehMasterDoCancelamento());
    raiz->addWidget(ToolBar_Cancelamento);

    modeloDaGrade = new data::DataSetModel(this);
    // "Marcada" must stay the first column: the click handler below toggles the mark on column 0
    // without looking at the field name.
    DBGrid_CTe = tela::grade(this, "DBGrid_CTe", modeloDaGrade, ClientDataSet_CTe,
                             {{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                              {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 90, {}},
                              {QStringLiteral("DataDeCadastro"), QStringLiteral("Cadastro"), 90, QStringLiteral("dd/mm/yyyy")},
                              {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 260, {}},
                              {QStringLiteral("DescricaoDoErro"), QStringLiteral("Status"), 300, {}},
                              {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 90, QStringLiteral("###,##0.00")}});
    raiz->addWidget(DBGrid_CTe, 3);
    const tela::MemosDaSefaz memos = tela::memosDaSefaz(this, raiz, QStringLiteral("XML Cancelamento"));
    mStatus = memos.status;
    mFmtOutput = memos.evento;
    DBMemo_XmlCTe = memos.cte;
    PageControl_Xml = memos.abas;
    // Holds the raw reply of the cancellation without taking screen space; the visible pane gets
    // the formatted version.
    mOutput = tela::memoOculto(this, "mOutput");

    auto *barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Pesquisar por")));
    ComboBox_TipoDePesquisa = new QComboBox(this);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    // The position of each text is its meaning: the index is compared with CadastradosHoje,
    // PorPeriodo, PorCTe and PorLote in trocaTipoDePesquisa and Pesquisar. Adding or reordering
    // entries here means changing those values too.
    ComboBox_TipoDePesquisa->addItems({QStringLiteral("Cadastrados Hoje"), QString::fromUtf8("Por Período"), QStringLiteral("CT-e"),
                                       QStringLiteral("Por Lote de CT-e")});
    barra->addWidget(ComboBox_TipoDePesquisa);
    Panel_Periodo = tela::painelDoPeriodo(this, DateTimePicker_Inicial, DateTimePicker_Final);
    barra->addWidget(Panel_Periodo);
    Edit_CTe = new QLineEdit(this);
    Edit_CTe->setObjectName(QStringLiteral("Edit_CTe"));
    Edit_Lote = new QLineEdit(this);
    Edit_Lote->setObjectName(QStringLiteral("Edit_Lote"));
    barra->addWidget(Edit_CTe);
    barra->addWidget(Edit_Lote);
    barra->addStretch(1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    barra->addWidget(Button_Pesquisar);
    raiz->addLayout(barra);

    // The activated signal comes from a choice made by the user, not from setCurrentIndex, so
    // setting the initial index further down runs no query while the screen is still being built.
    connect(ComboBox_TipoDePesquisa, &QComboBox::activated, this, &TForm_CancelaCTe::trocaTipoDePesquisa);
    // editingFinished comes with Enter and also when the field loses focus, so a number is
    // normalised even if the user clicks straight on the search button. The widths are 8 for a
    // CT-e and 9 for a lot.
    connect(Edit_CTe, &QLineEdit::editingFinished, this,
            [this] { saiDoNumero(Edit_CTe, 8, QStringLiteral("Utilize apenas numeros para este campo...")); });
    connect(Edit_Lote, &QLineEdit::editingFinished, this,
            [this] { saiDoNumero(Edit_Lote, 9, QString::fromUtf8("Utilize apenas números para este campo...")); });
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_CancelaCTe::Pesquisar);
    connect(Action_Cancelar, &QAction::triggered, this, &TForm_CancelaCTe::Cancelar);
    connect(Action_ResgatarLote, &QAction::triggered, this, &TForm_CancelaCTe::ResgatarLote);
    connect(Action_CancelamentoAvulso, &QAction::triggered, this, &TForm_CancelaCTe::CancelamentoAvulso);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
    // m_dacte is still empty at this point. The lambdas capture this and read the pointer when
    // they fire, which is after the constructor has created the object below.
    connect(Action_Dacte, &QAction::triggered, this, [this] { m_dacte->visualizar(*ClientDataSet_CTe); });
    connect(Action_GerarPdf, &QAction::triggered, this, [this] { m_dacte->gerarPdf(*ClientDataSet_CTe); });
    connect(DBGrid_CTe, &QTableView::doubleClicked, this, [this] { m_dacte->visualizar(*ClientDataSet_CTe); });
    // A click on column 0 toggles the mark of the current record; clicks on the other columns just
    // select. Cancelar does not read the marks, it works on the current row.
    connect(DBGrid_CTe, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            tela::alternaMarca(*ClientDataSet_CTe);
    });
    connect(modeloDaGrade, &data::DataSetModel::currentRowChanged, this, [this](int) { linhaMudou(); });

    tela::preparaDaSessao(*zazCTe1, *zazCTeDataSet1, *m_operacional, {false, false});
    preparaDacte(*zazCTe1, TelaDoDacte::Cancelamento);
    // Comes after zazCTe1 has been prepared for the session and for the DACTE, since it is given
    // that same component to work with.
    m_dacte = std::make_unique<AcoesDoDacte>(TelaDoDacte::Cancelamento, *zazCTe1, m_operacional);
    // The starting state must agree with what trocaTipoDePesquisa would set for this index:
    // period, CT-e and lot inputs all hidden. The list stays empty until the user searches.
    ComboBox_TipoDePesquisa->setCurrentIndex(CadastradosHoje);
    Panel_Periodo->hide();
    Edit_CTe->hide();
    Edit_Lote->hide();
    DateTimePicker_Inicial->setDate(QDate::currentDate());
    DateTimePicker_Final->setDate(QDate::currentDate());
    PageControl_Xml->setCurrentWidget(DBMemo_XmlCTe);
}

// The model is a child of this widget, so QWidget's destructor deletes it after the members of
// this class are gone. Cutting its signals first keeps a late currentRowChanged from running
// linhaMudou on a half-destroyed form.
TForm_CancelaCTe::~TForm_CancelaCTe() { modeloDaGrade->disconnect(this); }

// Both panes are derived from the current record of ClientDataSet_CTe: the CT-e itself and its
// cancellation event. Whatever was in them, including a reply from SEFAZ, is replaced when the row
// changes.
void TForm_CancelaCTe::linhaMudou()
{
    DBMemo_XmlCTe->setPlainText(fiscal::FormatarXml(tela::campo(ClientDataSet_CTe, "XML_Cte")));
    mFmtOutput->setPlainText(fiscal::FormatarXml(tela::campo(ClientDataSet_CTe, "XML_CTeCancelada")));
}

void TForm_CancelaCTe::trocaTipoDePesquisa(int tipo)
{
    // At most one input is visible at a time. For CadastradosHoje all three comparisons are false,
    // so nothing is left to fill in and the search starts at once; the other types move the focus
    // to their input and wait.
    Panel_Periodo->setVisible(tipo == PorPeriodo);
    Edit_CTe->setVisible(tipo == PorCTe);
    Edit_Lote->setVisible(tipo == PorLote);
    switch (tipo) {
    case CadastradosHoje:
        Pesquisar();
        break;
    case PorPeriodo:
        DateTimePicker_Inicial->setFocus();
        break;
    case PorCTe:
        Edit_CTe->setFocus();
        break;
    case PorLote:
        Edit_Lote->setFocus();
        break;
    default:
        break;
    }
}

// Three outcomes: text that cannot be normalised shows the message and brings the focus back, an
// empty result leaves the field and the focus alone, and a valid number is written back and moves
// the focus to the search button.
void TForm_CancelaCTe::saiDoNumero(QLineEdit *campo, int largura, const QString &mensagem)
{
    QString normalizado;
    if (!normalizaNumero(campo->text(), largura, &normalizado)) {
        ui::showMessage(mensagem);
        campo->setFocus();
        return;
    }
    if (normalizado.isEmpty())
        return;
    // setText does not emit editingFinished, so writing the normalised number back does not call
    // this method again.
    campo->setText(normalizado);
    Button_Pesquisar->setFocus();
}

void TForm_CancelaCTe::Pesquisar()
{
    const shell::TConfig &c = shell::Config();
    // The statement is joined from three pieces: the common select, one filter chosen by the
    // search type, and the ordering, which has to come last. Each filter brings its own
    // parameters, so the two must be changed together.
    QString sql = QString::fromUtf8(consulta::ListaDoCancelamento);
    QList<data::Param> params{{QStringLiteral("FilialLancamento"), c.Filial.trimmed()},
                              {QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI")},
                              {QStringLiteral("Sped"), QStringLiteral("CT-e")}};
    switch (ComboBox_TipoDePesquisa->currentIndex()) {
    case CadastradosHoje:
        // the whole day: a CT-e numbered here carries its time, so equality with 00:00 found none
        sql += QString::fromUtf8(consulta::CancelamentoPorPeriodo);
        params += periodoDoCTe(QDate::currentDate(), QDate::currentDate());
        break;
    case PorPeriodo:
        sql += QString::fromUtf8(consulta::CancelamentoPorPeriodo);
        params += periodoDoCTe(DateTimePicker_Inicial->date(), DateTimePicker_Final->date());
        break;
    case PorCTe:
        sql += QString::fromUtf8(consulta::CancelamentoPorCTe);
        params.append({QStringLiteral("Conhecimento"), Edit_CTe->text().trimmed()});
        break;
    // The lot search is also the fallback for an index that matches none of the cases above.
    default:
        sql += QString::fromUtf8(consulta::CancelamentoPorLote);
        params.append({QStringLiteral("NumeroDoLote"), Edit_Lote->text().trimmed()});
        break;
    }
    sql += QString::fromUtf8(consulta::OrdemDoCancelamento);
    // The panes are emptied before the query, so a search that fails or finds nothing does not
    // leave the XML of an earlier row on screen.
    mOutput->clear();
    mFmtOutput->clear();
    mStatus->clear();
    DBMemo_XmlCTe->clear();
    PageControl_Xml->setCurrentWidget(DBMemo_XmlCTe);
    if (!shell::AbreConsulta(*ClientDataSet_CTe, sql, params, QStringLiteral("Aguarde! Pesquisando CT-e")))
        return;
    // Closing the dataset on an empty result puts the screen back in the state where Cancelar
    // answers that there is nothing to cancel.
    if (ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não Registros para esta Consulta..."));
        ClientDataSet_CTe->close();
        return;
    }
    // the list's copy only: a row not yet numbered shows no number
    ClientDataSet_CTe->fieldByName(QStringLiteral("Conhecimento"))->setRequired(false);
    // Each row starts unmarked, and a row with code "000" has its number blanked. For example,
    // code "000" with Conhecimento 1234 is listed with an empty CT-e column, while code "100"
    // keeps 1234. The blank can be posted because the field was made non-required just before.
    for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
        ClientDataSet_CTe->edit();
        ClientDataSet_CTe->fieldByName(QStringLiteral("Marcada"))->setAsString(QStringLiteral("NAO"));
        if (tela::campo(ClientDataSet_CTe, "CodigoDoErroCte") == QLatin1String("000"))
            ClientDataSet_CTe->fieldByName(QStringLiteral("Conhecimento"))->setAsString(QString());
        ClientDataSet_CTe->post();
    }
    ClientDataSet_CTe->first();
    // Called directly so the panes match the first row without depending on the model reporting a
    // row change; they were cleared before the query.
    linhaMudou();
}

// Looks up the description of a status code through the shared scratch dataset, closing whatever
// it held. Call it when nothing else is being read from ClientDataSet_Geral. The text is copied
// out before the close.
QString TForm_CancelaCTe::textoDoCodigo(const QString &codigo)
{
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::TextoDoCodigo));
    ClientDataSet_Geral->setParam(QStringLiteral("CodigoDoErro"), codigo);
    ClientDataSet_Geral->open();
    const QString texto = tela::campo(ClientDataSet_Geral, "DescricaoDoErro");
    ClientDataSet_Geral->close();
    return texto;
}

// Updates the current row of the list so the user sees the new status without searching again; the
// lasting record is made by the server calls. The new code also blocks a repeat: once it is "CAN"
// or "135", the test for "100" in Cancelar refuses the row.
void TForm_CancelaCTe::mudaLinha(const QString &codigo, const QString &texto)
{
    ClientDataSet_CTe->edit();
    ClientDataSet_CTe->fieldByName(QStringLiteral("CodigoDoErroCte"))->setAsString(codigo);
    ClientDataSet_CTe->fieldByName(QStringLiteral("DescricaoDoErro"))->setAsString(texto);
    ClientDataSet_CTe->post();
}

// The invoice holding the bill, with the message that starts with `inicio`; true when refused.
bool TForm_CancelaCTe::recusaSeFaturado(const QString &inicio)
{
    // The bill is identified by FilialLancamento plus Controle from the current row, not by its
    // printed number, which may be blank in the list.
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::FaturaDoCTe));
    ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), tela::campo(ClientDataSet_CTe, "FilialLancamento"));
    ClientDataSet_Geral->setParam(QStringLiteral("Controle"), tela::campo(ClientDataSet_CTe, "Controle"));
    ClientDataSet_Geral->open();
    // The answer is taken while the dataset is open, because it is closed before returning.
    // Callers rely on finding it closed when they set their own command text.
    const bool faturado = !ClientDataSet_Geral->isEmpty();
    // With Empresa 1, Fatura 4521 and SerieDaFatura A, the second line of the message ends in
    // "1-4521-A".
    if (faturado)
        ui::showMessage(inicio + QStringLiteral("\rFatura-Empresa-Numero-Serie ") + tela::campo(ClientDataSet_Geral, "Empresa") + u'-' +
                        tela::campo(ClientDataSet_Geral, "Fatura") + u'-' + tela::campo(ClientDataSet_Geral, "SerieDaFatura"));
    ClientDataSet_Geral->close();
    return faturado;
}

// The checks run from cheap to costly: a row exists, the user may cancel, the status allows it, no
// invoice holds the bill, then the questions about manifest and delivery list, and finally the
// server's own check. Each one can end the operation, and nothing is sent to SEFAZ before all have
// passed.
void TForm_CancelaCTe::Cancelar()
{
    const shell::TConfig &c = shell::Config();
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há CT-e para ser cancelado..."));
        return;
    }
    // A user without the permission can still go on if another user authorises this one operation.
    // Any answer other than "OK" from the authorisation ends it.
    if (c.Cancela.trimmed() != QLatin1String("SIM")) {
        if (!ui::askYesNo(QString::fromUtf8("Seu usuário não esta configurado para executar \resta operação! Deseja usar outro usuário?")))
            return;
        if (shell::SolicitaAutorizacao(QString::fromUtf8("Autorização de Cancelamento de CTe"), QStringLiteral("Cancela")) !=
            QLatin1String("OK")) {
            ui::showMessage(QString::fromUtf8("Usuário indicado também não possui autorização para cancelamento de CT-e"));
            return;
        }
    }
    if (instalacao::trocaElementosPermitidos(c.NomeFantasia))
        tela::trocaElementosPermitidos();
    mOutput->clear();
    mFmtOutput->clear();
    mStatus->clear();
    // Code "100" is the one status accepted. It is read from the list, so it is as fresh as the
    // last search or the last mudaLinha on that row.
    if (tela::campo(ClientDataSet_CTe, "CodigoDoErroCte") != QLatin1String("100")) {
        ui::showMessage(QString::fromUtf8("Status do CT-e não permite o Cancelamento..."));
        return;
    }
    // The keys are copied once, so the lookups and server calls below all speak of the same bill
    // even though dialogs open in between.
    const QString filialLancamento = tela::campo(ClientDataSet_CTe, "FilialLancamento");
    const QString controle = tela::campo(ClientDataSet_CTe, "Controle");
    bool retiraDoManifesto = false, retiraDaRelacao = false;
    try {
        if (recusaSeFaturado(QString::fromUtf8("CT-e não pode ser Cancelado porque já foi Faturado!")))
            return;
        // the questions come first; the links go only with the cancellation SEFAZ registered
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::ManifestoDoCTe));
        ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), filialLancamento);
        ClientDataSet_Geral->setParam(QStringLiteral("Controle"), controle);
        ClientDataSet_Geral->open();
        if (!ClientDataSet_Geral->isEmpty()) {
            const QString onde = QStringList{tela::campo(ClientDataSet_Geral, "Filial"), tela::campo(ClientDataSet_Geral, "NumeroDaViagem"),
                                             tela::campo(ClientDataSet_Geral, "Serie"), tela::campo(ClientDataSet_Geral, "Manifesto")}
                                     .join(u'-');
            // The text in onde is built before this close, and the close comes before the
            // question, so answering no leaves the scratch dataset ready for the next use.
            ClientDataSet_Geral->close();
            if (!ui::askYesNo(QString::fromUtf8("CT-e não pode ser Cancelado porque esta no Manifesto !\rFilial-Viagem-Série-Manifesto ") + onde))
                return;
            // Just records the user's consent; the flag travels to the server as "SIM" or "NAO" in
            // the check below.
            retiraDoManifesto = true;
        }
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::RelacaoDoCTe));
        ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), filialLancamento);
        ClientDataSet_Geral->setParam(QStringLiteral("Controle"), controle);
        ClientDataSet_Geral->open();
        if (!ClientDataSet_Geral->isEmpty()) {
            const QString onde = QStringList{tela::campo(ClientDataSet_Geral, "Filial"), tela::campo(ClientDataSet_Geral, "Serie"),
                                             tela::campo(ClientDataSet_Geral, "RelacaoDeEntrega")}
                                     .join(u'-');
            ClientDataSet_Geral->close();
            if (!ui::askYesNo(QString::fromUtf8("CT-e não pode ser Cancelado porque esta na Relação de Entrega !\rFilial-Série-Relação de Entrega ") +
                              onde))
                return;
            retiraDaRelacao = true;
        }
        ClientDataSet_Geral->close();
        // The returned value is not read, so a refusal has to arrive as an exception, whose text
        // is shown before the operation ends. A bill on a manifest but on no delivery list is sent
        // with "SIM" and then "NAO".
        m_operacional->appServer().call(QStringLiteral("VerificaCancelamentoCTe"),
                                        {filialLancamento, controle, retiraDoManifesto ? QStringLiteral("SIM") : QStringLiteral("NAO"),
                                         retiraDaRelacao ? QStringLiteral("SIM") : QStringLiteral("NAO")});
    } catch (const std::exception &e) {
        ClientDataSet_Geral->close();
        ui::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    // In remote mode the server is asked to do the cancellation later and this screen finishes
    // once the bill is marked. If the marking fails, the user is told and control goes on to
    // cancelaNoSefaz, which asks for the justification again.
    if (c.EnvioRemotoCte.trimmed() == QLatin1String("SIM")) {
        // Dismissing the dialog counts as empty text, and an empty result from
        // justificativaDoCancelamento is what signals a refused justification.
        const QString justificativa =
            justificativaDoCancelamento(tela::pedeTexto(QStringLiteral("Motivo do Cancelamento "), QStringLiteral("Justificativa")).value_or(QString()));
        if (justificativa.isEmpty()) {
            ui::showMessage(QString::fromUtf8("O Campo Justificativa deve ter no mínimo 15 caracteres..."));
            return;
        }
        bool marcado = false;
        try {
            marcado = m_operacional->appServer()
                          .call(QStringLiteral("MarcarParaCancelamento"), {filialLancamento, controle, justificativa, c.Login})
                          .toBool();
        } catch (const std::exception &) {
            // A failed call is treated like a negative answer, so both reach the same message
            // below.
            marcado = false;
        }
        if (marcado) {
            mudaLinha(QStringLiteral("CAN"), QStringLiteral("Solicitação de Cancelamento de CTe"));
            ui::showMessage(QStringLiteral("O CT-e foi marcado para cancelamento, aguarde resposta do servidor!"));
            return;
        }
        ui::showMessage(QStringLiteral("Houve um erro ao tentar marcar este Ct-e para cancelamento!"));
    }
    cancelaNoSefaz();
}

// Sends the cancellation event from this workstation. The order matters: justification, invoice
// and protocol are settled before the event goes out, and the server records it only after SEFAZ
// answers 135.
void TForm_CancelaCTe::cancelaNoSefaz()
{
    const shell::TConfig &c = shell::Config();
    PageControl_Xml->setCurrentWidget(mFmtOutput);
    const QString justificativa =
        justificativaDoCancelamento(tela::pedeTexto(QStringLiteral("Motivo do Cancelamento "), QStringLiteral("Justificativa")).value_or(QString()));
    if (justificativa.isEmpty()) {
        ui::showMessage(QString::fromUtf8("O Campo Justificativa deve ter no mínimo 15 caracteres..."));
        return;
    }
    const QString filialLancamento = tela::campo(ClientDataSet_CTe, "FilialLancamento");
    const QString controle = tela::campo(ClientDataSet_CTe, "Controle");
    try {
        mStatus->setPlainText(QStringLiteral("Cancelando CTe..."));
        // Cancelar has already asked this, but dialogs have been open since then; asking again
        // catches an invoice that took the bill in the meantime.
        if (recusaSeFaturado(QString::fromUtf8("Conhecimento não pode ser Cancelado porque já foi Faturado!")))
            return;
        const QString protocolo = tela::campo(ClientDataSet_CTe, "NumeroDoProtocolo");
        // The event refers to the protocol under which the CT-e was authorised, so it cannot be
        // built without one.
        if (protocolo.isEmpty()) {
            ui::showMessage(QString::fromUtf8("Esta faltando o número do protocolo de recebimento deste CT-e..."));
            return;
        }
        // The event time comes from the server instead of the workstation clock, which may be
        // wrong.
        const QDateTime agora = tela::brokerDaLicenca(m_licenca)->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        shell::MostraProcessa(QString::fromUtf8("Aguarde! Cancelando o CT-e nº ") + tela::campo(ClientDataSet_CTe, "Conhecimento"));
        const QString chave = tela::campo(ClientDataSet_CTe, "DACTE");
        QString retorno;
        zazCTe1->CancelarCTe(chave, protocolo, justificativa, dataHoraDoEvento(agora), QStringLiteral("1"), retorno);
        // The reply is put on screen before it is interpreted, so it can be read whether the
        // cancellation was accepted or not.
        mOutput->setPlainText(retorno);
        mFmtOutput->setPlainText(fiscal::FormatarXml(retorno));
        const RespostaDaSefaz r = respostaDoEvento(retorno);
        // Both values are cut to fixed lengths, 3 characters for the status and 15 for the
        // protocol, before they are compared or sent to the server.
        const QString cStat = r.cStat.left(3), nProt = r.nProt.left(15);
        // Only 135 counts as success. Any other code is explained with its stored description, and
        // the bill and its row stay as they were.
        if (cStat != QLatin1String("135")) {
            ui::showMessage(QStringLiteral("Não foi possível cancelar este CT-e, Motivo -> ") + textoDoCodigo(cStat));
            shell::FechaProcessa();
            return;
        }
        const QString arquivo = tela::arquivoDoEvento(*zazCTe1, chave, QStringLiteral("-can.xml"));
        // Despite its name, arquivo is used as XML text, not as a path. The unformatted text goes
        // on screen first, so it is still there if the server call that follows throws.
        mFmtOutput->setPlainText(arquivo);
        m_operacional->appServer().call(QStringLiteral("InutilizarCTe"), {filialLancamento, controle, QStringLiteral("101"), nProt,
                                                                          QStringLiteral("CANCELAMENTO"), justificativa, arquivo, c.Login});
        mFmtOutput->setPlainText(fiscal::FormatarXml(arquivo));
        // The row changes after the server call has returned, so the list does not show a
        // cancellation that the server failed to record. Without a stored description for 135 the
        // row is left alone.
        if (const QString texto = textoDoCodigo(QStringLiteral("135")); !texto.isEmpty())
            mudaLinha(QStringLiteral("135"), texto);
        shell::FechaProcessa();
        mStatus->setPlainText(QStringLiteral("Cancelamento ok."));
        PageControl_Xml->setCurrentWidget(mFmtOutput);
    } catch (const std::exception &e) {
        // Appending keeps the stage that was reached, giving "Cancelando CTe... falha". The wait
        // window is closed here too, since the exception may have come while it was open.
        mStatus->setPlainText(mStatus->toPlainText() + QStringLiteral(" falha"));
        shell::FechaProcessa();
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
}

// Queries SEFAZ by receipt number and shows the reply as received, without formatting. Nothing is
// recorded and the list does not change.
void TForm_CancelaCTe::ResgatarLote()
{
    if (!ehMasterDoCancelamento())
        return;
    const auto recibo = tela::pedeTexto(QStringLiteral("Recibo "), QStringLiteral("Recibo"));
    if (!recibo)
        return;
    try {
        QString retorno;
        zazCTe1->ConsultarReciboCTe(recibo->trimmed(), retorno);
        mFmtOutput->setPlainText(retorno);
        PageControl_Xml->setCurrentWidget(mFmtOutput);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
}

// The server sends the event with its own certificate and clock and records the answer.
void TForm_CancelaCTe::CancelamentoAvulso()
{
    if (!ehMasterDoCancelamento())
        return;
    // The key and protocol are typed by hand and need not belong to the current row, so the CT-e
    // pane is emptied to avoid showing an unrelated document beside the answer.
    DBMemo_XmlCTe->clear();
    const auto chave = tela::pedeTexto(QStringLiteral("DACTE "), QStringLiteral("DACTE"));
    if (!chave)
        return;
    const auto protocolo = tela::pedeTexto(QStringLiteral("Prodocolo "), QStringLiteral("Prodocolo"));
    if (!protocolo)
        return;
    try {
        const QString retorno = m_operacional->appServer()
                                    .call(QStringLiteral("CancelamentoAvulsoCTe"), {chave->trimmed(), protocolo->trimmed()})
                                    .toString();
        // The list is not updated here; a cancelled bill that is also listed keeps its old status
        // until the next search.
        mFmtOutput->setPlainText(retorno);
        PageControl_Xml->setCurrentWidget(mFmtOutput);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
}

void TForm_CancelaCTe::keyPressEvent(QKeyEvent *event)
{
    // A true result means the key was already handled; passing it on as well would make the widget
    // process it twice.
    if (tela::teclaDaTela(this, event))
        return;
    QWidget::keyPressEvent(event);
}

void registraTelaCancelaCTe()
{
    // Registers a factory under the screen's name, so a new form is created each time it is
    // called. No brokers are given here, which leaves the constructor with its default arguments.
    ui::registerScreen(QStringLiteral("TForm_CancelaCTe"), [] { return new TForm_CancelaCTe; });
}

} // namespace cv::cte
