/*
 * Looks up one delivery list of the session's branch and asks the server to release it for
 * changes. Leaving the number field runs Edit_REExit, which refuses lists with a freight contract,
 * shows the list found and enables the release button only if the list is still printed. Liberar
 * then sends the key of the list shown. One data set serves all the queries, so each replaces the
 * rows of the one before and values must be copied to the fields in between.
 */
#include "delivery/lists/RelacaoDeEntregaLiberar.h"

#include "delivery/lists/CampoDaRE.h"
#include "delivery/lists/Consultas.h"
#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Conexao.h"
#include "platform/remote/SocketConnection.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

QLineEdit *campo(const char *nome, bool somenteLeitura, int largura)
{
    // The edit has no parent yet; it gets one when its layout becomes part of the form's layout.
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(somenteLeitura);
    // the number is typed; Tab does not wander into what was found
    if (somenteLeitura)
        e->setFocusPolicy(Qt::ClickFocus);
    e->setMaximumWidth(largura);
    return e;
}

} // namespace

TForm_RelacaoDeEntregaLiberar::TForm_RelacaoDeEntregaLiberar(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_RelacaoDeEntregaLiberar"));
    setWindowTitle(QString::fromUtf8("Liberar Relação de Entrega para Alterações"));
    // Closing deletes the form, so no pointer to it may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 300);
    ClientDataSet_Geral = new data::ClientDataSet(this);
    ClientDataSet_Geral->setObjectName(QStringLiteral("ClientDataSet_Geral"));
    ClientDataSet_Geral->setRemoteServer(m_operacional);
    ClientDataSet_Geral->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    dxBarButton_Liberar = new QPushButton(QString::fromUtf8("Liberar RE para Alteração"));
    dxBarButton_Liberar->setObjectName(QStringLiteral("dxBarButton_Liberar"));
    // Stays disabled until Edit_REExit has found a printed list.
    dxBarButton_Liberar->setEnabled(false);
    auto *ajuda = new QPushButton(QStringLiteral("Ajuda"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setObjectName(QStringLiteral("dxBarButton_Fechar"));
    for (QPushButton *b : {dxBarButton_Liberar, ajuda, fechar}) {
        // A click on a button without focus does not take the focus from Edit_RE, so it does not
        // set off editingFinished and a new lookup ahead of the button's own action.
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
    }
    barra->addStretch();
    raiz->addLayout(barra);

    auto *busca = new QFormLayout;
    Edit_Filial = campo("Edit_Filial", true, 40);
    // The branch comes from the session and cannot be typed, which keeps every lookup and release
    // within it.
    Edit_Filial->setText(shell::Config().Filial);
    Edit_Serie = campo("Edit_Serie", false, 120);
    Edit_Serie->setMaxLength(12);
    Edit_Serie->setText(QStringLiteral("REC"));
    Edit_RE = campo("Edit_RE", false, 120);
    Edit_RE->setMaxLength(8);
    busca->addRow(QStringLiteral("Filial"), Edit_Filial);
    busca->addRow(QString::fromUtf8("Série"), Edit_Serie);
    busca->addRow(QStringLiteral("R.E"), Edit_RE);
    raiz->addLayout(busca);

    auto *achada = new QFormLayout;
    auto *chave = new QHBoxLayout;
    Edit_FilialO = campo("Edit_FilialO", true, 40);
    Edit_SerieO = campo("Edit_SerieO", true, 120);
    Edit_REO = campo("Edit_REO", true, 120);
    chave->addWidget(Edit_FilialO);
    chave->addWidget(Edit_SerieO);
    chave->addWidget(Edit_REO);
    chave->addStretch();
    Edit_Emissao = campo("Edit_Emissao", true, 120);
    Edit_Placa = campo("Edit_Placa", true, 120);
    Edit_Situacao = campo("Edit_Situacao", true, 260);
    achada->addRow(QString::fromUtf8("Relação de Entrega"), chave);
    achada->addRow(QString::fromUtf8("Emissão"), Edit_Emissao);
    achada->addRow(QStringLiteral("Placa"), Edit_Placa);
    achada->addRow(QString::fromUtf8("Situação"), Edit_Situacao);
    raiz->addLayout(achada);
    raiz->addStretch();

    Edit_RE->installEventFilter(this);
    // textEdited is emitted for the user's typing and not for setText, so the correction does not
    // call itself. The comparison leaves the text and the cursor alone when it is already in upper
    // case.
    connect(Edit_RE, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            Edit_RE->setText(t.toUpper());
    });
    // Enter runs the lookup as well as leaving the field, since Qt emits editingFinished for both.
    connect(Edit_RE, &QLineEdit::editingFinished, this, &TForm_RelacaoDeEntregaLiberar::Edit_REExit);
    connect(dxBarButton_Liberar, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaLiberar::Liberar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(ajuda, &QPushButton::clicked, this, [] { shell::AbreAjuda(QStringLiteral("Carrovelox"), QStringLiteral("Prg0171")); });
    shell::TeclaDeAjuda(this, [] { shell::AbreAjuda(QStringLiteral("Carrovelox"), QStringLiteral("Prg0171")); });
}

bool TForm_RelacaoDeEntregaLiberar::eventFilter(QObject *o, QEvent *e)
{
    // Going back to the number field blanks the list found before, so a new number is not typed
    // beside the old result. The event is still passed on, as the edit needs it to take the focus.
    if (o == Edit_RE && e->type() == QEvent::FocusIn)
        limpaEncontrada();
    return QWidget::eventFilter(o, e);
}

void TForm_RelacaoDeEntregaLiberar::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm_RelacaoDeEntregaLiberar::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The focus is set from the event loop, once the showing of the window has finished. Edit_RE
    // is the timer's context, so the call is dropped if the edit is gone by then.
    QTimer::singleShot(0, Edit_RE, [this] { Edit_RE->setFocus(); });
}

void TForm_RelacaoDeEntregaLiberar::limpaEncontrada()
{
    for (QLineEdit *e : {Edit_FilialO, Edit_SerieO, Edit_REO, Edit_Emissao, Edit_Placa, Edit_Situacao})
        e->clear();
}

// The list by its key; with `impressa` only while it is printed.
bool TForm_RelacaoDeEntregaLiberar::abre(const char *sql, bool impressa)
{
    // The data set is closed and its parameters cleared first, because the contract query before
    // it uses other parameter names.
    ClientDataSet_Geral->close();
    QString sqlTexto = QString::fromUtf8(sql);
    // The condition is added at the end, so the SQL passed in must finish inside its where clause.
    if (impressa)
        sqlTexto += QStringLiteral(" and Situacao=:P3");
    ClientDataSet_Geral->params().clear();
    ClientDataSet_Geral->setCommandText(sqlTexto);
    if (impressa)
        ClientDataSet_Geral->setParam(QStringLiteral("P3"), texto(SituacaoDaRE::DocumentoImpresso));
    ClientDataSet_Geral->setParam(QStringLiteral("P0"), Edit_Filial->text().trimmed());
    ClientDataSet_Geral->setParam(QStringLiteral("P1"), Edit_Serie->text().trimmed());
    ClientDataSet_Geral->setParam(QStringLiteral("P2"), Edit_RE->text().trimmed());
    ClientDataSet_Geral->open();
    // The answer is whether a row came; the data set stays open on it for the caller to read.
    return !ClientDataSet_Geral->isEmpty();
}

void TForm_RelacaoDeEntregaLiberar::Edit_REExit()
{
    // A number that cannot be completed ends the lookup before any query is made.
    if (!completaNumeroDaRE(Edit_RE))
        return;
    // a list with a freight contract is refused before it is even shown
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->params().clear();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::ContratoDaRE));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), Edit_Filial->text().trimmed());
    ClientDataSet_Geral->setParam(QStringLiteral("Serie"), Edit_Serie->text().trimmed());
    ClientDataSet_Geral->setParam(QStringLiteral("RelacaoDeEntrega"), Edit_RE->text().trimmed());
    ClientDataSet_Geral->open();
    // Only a filled FilialContrato refuses the list. No row at all is not an answer here: the next
    // query decides whether the list exists.
    if (!ClientDataSet_Geral->isEmpty() && !ClientDataSet_Geral->fieldByName(QStringLiteral("FilialContrato"))->isNull()) {
        dxBarButton_Liberar->setEnabled(false);
        ui::showMessage(QString::fromUtf8("Relação de Entrega já possui Contrato de Frete!\n"
                                          "Para alterar o Motorista, favor cancelar o Contrato,\n"
                                          "alterar e Fazer um novo Contrato"));
        Edit_RE->setFocus();
        return;
    }
    // The first query ignores the state, so a list in any state can be shown and told apart from
    // one that does not exist.
    if (!abre(consulta::RELiberar, false)) {
        limpaEncontrada();
        dxBarButton_Liberar->setEnabled(false);
        ui::showMessage(QString::fromUtf8("Relação de Entrega não Cadastrtada!"));
        Edit_RE->setFocus();
        return;
    }
    // The values go to the fields now because the second call of abre below closes this data set.
    const auto valor = [this](const char *c) { return ClientDataSet_Geral->fieldByName(QLatin1String(c)); };
    Edit_FilialO->setText(valor("Filial")->asString().trimmed());
    Edit_SerieO->setText(valor("Serie")->asString().trimmed());
    Edit_REO->setText(valor("RelacaoDeEntrega")->asString().trimmed());
    // A null issue date leaves the field blank instead of formatting a date that is not there.
    Edit_Emissao->setText(valor("Emissao")->isNull() ? QString()
                                                      : valor("Emissao")->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    Edit_Placa->setText(valor("Placa")->asString().trimmed());
    Edit_Situacao->setText(valor("Situacao")->asString().trimmed());
    // An earlier list may have left the button enabled, so it is turned off until this one passes
    // the second query.
    dxBarButton_Liberar->setEnabled(false);
    // The same key again, now with the printed state. A list reading "AGUARDANDO IMPRESSAO" was
    // found above but gives no row here, so it stays on screen with the message and the button
    // stays off.
    if (!abre(consulta::RELiberar, true)) {
        ui::showMessage(QString::fromUtf8("Impossível...Relação de Entrega já Liberada!"));
        Edit_RE->setFocus();
        return;
    }
    dxBarButton_Liberar->setEnabled(true);
}

void TForm_RelacaoDeEntregaLiberar::Liberar()
{
    // A No also clears the list found, so a new lookup is needed before the next attempt.
    if (!ui::askYesNo(QString::fromUtf8("Confirma Liberação desta Relação de Entrega"))) {
        limpaEncontrada();
        dxBarButton_Liberar->setEnabled(false);
        Edit_RE->setFocus();
        return;
    }
    bool liberou = false;
    try {
        // The key comes from the fields of the list found, not from those being typed, so what is
        // released is what the user sees. A RemoteError leaves liberou false and takes the same
        // way out as a refusal.
        liberou = m_operacional->appServer()
                      .call(QStringLiteral("LiberaREAlteracao"), {Edit_FilialO->text(), Edit_SerieO->text(), Edit_REO->text()})
                      .toBool();
    } catch (const data::RemoteError &e) {
        // the server's reason, where the screen used to clear the fields in silence
        ui::showMessage(e.message());
    }
    // Turned off after success and failure alike: each lookup serves one attempt.
    dxBarButton_Liberar->setEnabled(false);
    if (!liberou) {
        limpaEncontrada();
        Edit_RE->setFocus();
        return;
    }
    // The new state is written straight to the field; the list is not read again.
    Edit_Situacao->setText(texto(SituacaoDaRE::AguardandoImpressao));
    ui::showMessage(QString::fromUtf8("Relação de Entrega Liberada com Sucesso...!"));
}

void registraTelasDaRelacaoDeEntrega()
{
    // The factory makes the form with its default arguments; the form deletes itself when closed.
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeEntregaLiberar"), [] { return new TForm_RelacaoDeEntregaLiberar; });
}

} // namespace cv::delivery
