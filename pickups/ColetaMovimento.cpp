/*
 * Drives three pickup-order movements, write-off (Baixa), cancellation and reversal, from one
 * screen whose kind is fixed at construction. A search loads ClientDataSet_Coleta, whose current
 * row feeds the read-only page and every later step. Saving copies that row, has recusaDoMovimento
 * judge it, asks for a remark, calls the server method of the movement and reopens the query to
 * show the result. The save button's enabled state gates both the click and F6, so it has to be
 * refreshed after each reload.
 */
#include "pickups/ColetaMovimento.h"

#include "pickups/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::pickups {

// Application-wide event filter, so the screen's keys work whichever of its widgets has the focus.
// It is a child of the screen and is deleted with it, at which point Qt stops calling it.
class TeclasDoMovimento : public QObject {
public:
    explicit TeclasDoMovimento(QuadroDeMovimentoDeColeta *tela) : QObject(tela), m_tela(tela) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *alvo, QEvent *e) override { return m_tela->teclaDaTela(alvo, e); }

private:
    QuadroDeMovimentoDeColeta *m_tela;
};

namespace {

// A broker handed in is used as it stands. Without one the application's shared broker is taken,
// and its socket is connected first if there is no connection or it has dropped.
remote::ConnectionBroker *brokerDaColeta(remote::ConnectionBroker *dado)
{
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    if (!dm.ConnectionBroker_Coleta->connection() || !dm.ConnectionBroker_Coleta->connection()->connected())
        dm.conecta(*dm.SocketConnection_Coleta, true);
    return dm.ConnectionBroker_Coleta;
}

// Gives an empty string for a field the query does not return. It does not check that there is a
// row, so callers make sure of temOrdem() first.
QString textoDoMovimento(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asString() : QString();
}

// The order's fields as the page shows them, two columns of label and value.
struct CampoDaOrdem {
    // Serves both as the field name in the query and as the suffix of the edit's object name, so
    // renaming it changes both.
    const char *campo;
    const char *titulo;
};
// The array order is the layout order: entries fill the left half of a line, then the right, so an
// inserted entry shifts those after it.
const CampoDaOrdem kCamposDaOrdem[] = {
    {"RazaoSocial", "Remetente"},          {"FilialLancamento", "Filial Lançamento"}, {"Usuario", "Usuário"},
    {"FilialOrigem", "Filial Origem"},     {"Coleta", "Coleta"},                      {"PedidoDataHora", "Pedido"},
    {"CifFob", "CIF/FOB"},                 {"ColetaAutomatica", "Automática"},        {"Pessoa", "Solicitante"},
    {"Natureza", "Natureza"},              {"Especie", "Espécie"},                    {"RetirarAte", "Retirar Até"},
    {"Volumes", "Volumes"},                {"NotaFiscal", "Nota Fiscal"},             {"DataParaColeta", "Data para Coleta"},
    {"Peso", "Peso"},                      {"DataDaColeta", "Data da Coleta"},        {"SituacaoDaColeta", "Situação"},
};

} // namespace

// Builds the page, wires it and opens the query once with an empty number. The remarks grid is
// added last because it needs the nested dataset of an open query; if the server refuses that
// open, the window still appears, without the grid.
QuadroDeMovimentoDeColeta::QuadroDeMovimentoDeColeta(MovimentoDeColeta movimento, const char *nome, const QString &titulo,
                                                     const QString &botao, const QString &topicoDeAjuda,
                                                     remote::ConnectionBroker *coleta, QWidget *parent)
    : QWidget(parent), m_movimento(movimento), m_topico(topicoDeAjuda), m_coleta(brokerDaColeta(coleta))
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    // Closing also deletes the screen and its children, the dataset and key filter among them, so
    // a pointer to it must not be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 520);

    ClientDataSet_Coleta = new data::ClientDataSet(this);
    ClientDataSet_Coleta->setObjectName(QStringLiteral("ClientDataSet_Coleta"));
    ClientDataSet_Coleta->setRemoteServer(m_coleta);
    ClientDataSet_Coleta->setProviderName(QStringLiteral("DataSetProvider_Coleta"));
    ClientDataSet_Coleta->setCommandText(QLatin1String(consulta::OrdemDaBaixaPorNumero));

    auto *raiz = new QVBoxLayout(this);
    m_painel = new QWidget(this);
    m_painel->setObjectName(QStringLiteral("Panel_Pesquisa"));
    auto *pl = new QHBoxLayout(m_painel);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(QStringLiteral("Coleta"), m_painel));
    Edit_Coleta = new QLineEdit(m_painel);
    Edit_Coleta->setObjectName(QStringLiteral("Edit_Coleta"));
    // Matches the width of 8 to which completaNumero and pesquisar pad the number.
    Edit_Coleta->setMaxLength(8);
    Edit_Coleta->setFixedWidth(Edit_Coleta->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
    pl->addWidget(Edit_Coleta);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), m_painel);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    Button_Pesquisar->setAutoDefault(false);
    pl->addWidget(Button_Pesquisar);
    pl->addStretch();
    raiz->addWidget(m_painel);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TabSheet_Dados = new QWidget(PageControl);
    TabSheet_Dados->setObjectName(QStringLiteral("TabSheet_Dados"));
    PageControl->addTab(TabSheet_Dados, QStringLiteral("  &Dados da ordem de coleta  "));
    auto *dl = new QVBoxLayout(TabSheet_Dados);
    auto *grade = new QGridLayout;
    // Counts half lines: i / 2 is the row and i % 2 picks the left or right pair of columns.
    // RazaoSocial fills row 0 and leaves i at 2; FilialLancamento then goes to row 1, columns 0
    // and 1, and Usuario (i = 3) to row 1, columns 2 and 3.
    int i = 0;
    for (const CampoDaOrdem &c : kCamposDaOrdem) {
        auto *rotulo = new QLabel(QString::fromUtf8(c.titulo), TabSheet_Dados);
        auto *edit = new ui::DBEdit(TabSheet_Dados);
        edit->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(c.campo));
        edit->setReadOnly(true);
        // Tab skips these read-only fields, while a click still allows their text to be selected
        // and copied.
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setDataField(ClientDataSet_Coleta, QLatin1String(c.campo));
        rotulo->setBuddy(edit);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 16);
        // the sender's name and the state take a whole line
        const bool largo = qstrcmp(c.campo, "RazaoSocial") == 0 || qstrcmp(c.campo, "SituacaoDaColeta") == 0;
        if (largo) {
            // Moves an odd i on to the next full line, so that a half-filled row is not overlaid:
            // 17 would become 18, while the 18 reached at SituacaoDaColeta stays and gives row 9.
            i += i % 2;
            grade->addWidget(rotulo, i / 2, 0);
            grade->addWidget(edit, i / 2, 1, 1, 3);
            i += 2;
            continue;
        }
        grade->addWidget(rotulo, i / 2, (i % 2) * 2);
        grade->addWidget(edit, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    dl->addLayout(grade);
    dl->addWidget(new QLabel(QStringLiteral("Observações"), TabSheet_Dados));
    raiz->addWidget(PageControl, 1);

    auto *botoes = new QHBoxLayout;
    BitBtn_Gravar = new QPushButton(botao, this);
    BitBtn_Gravar->setObjectName(QStringLiteral("BitBtn_Gravar"));
    BitBtn_Gravar->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BitBtn_Gravar);
    raiz->addLayout(botoes);

    connect(Button_Pesquisar, &QPushButton::clicked, this, &QuadroDeMovimentoDeColeta::pesquisar);
    connect(BitBtn_Gravar, &QPushButton::clicked, this, &QuadroDeMovimentoDeColeta::gravar);
    ui::searchOnEnter(Edit_Coleta, Button_Pesquisar);
    ui::onFieldExit(Edit_Coleta, [this] { completaNumero(); }, {Button_Pesquisar});
    new TeclasDoMovimento(this);
    shell::TeclaDeAjuda(this, [this] { shell::AbreAjuda(QStringLiteral("CarroveloxColeta"), m_topico); });

    // Cancelling the box and accepting it blank both return an empty string; gravar sees no
    // difference and treats either as no remark.
    perguntaObservacao = [this](const QString &t, const QString &pergunta) {
        QInputDialog caixa(this);
        caixa.setWindowTitle(t);
        caixa.setLabelText(pergunta);
        caixa.setTextValue(QString());
        caixa.resize(caixa.fontMetrics().horizontalAdvance(QString(TamanhoDaObservacaoDigitada, u'M')) * 2 / 3, caixa.sizeHint().height());
        return ui::runModal(caixa) == QDialog::Accepted ? caixa.textValue() : QString();
    };

    // a condition that matches no row: the page shows nothing until an order is found
    ClientDataSet_Coleta->setParam(QStringLiteral("FilialLancamento"), shell::Config().Filial);
    ClientDataSet_Coleta->setParam(QStringLiteral("Coleta"), QString());
    // Opened although it shows no order, because the remarks dataset is reached through a field of
    // the open parent.
    try {
        ClientDataSet_Coleta->open();
        data::ClientDataSet *obs = ClientDataSet_Coleta->fieldByName(QStringLiteral("SQLDataSet_Observacao"))->nestedDataSet();
        obs->open();
        DBGrid_Observacao = shell::CriaGradeConsulta(TabSheet_Dados, obs,
                                                     {{QStringLiteral("Linha"), QStringLiteral("Linha"), 50, {}},
                                                      {QStringLiteral("Observacao"), QString::fromUtf8("Observação"), 640, {}}},
                                                     QStringLiteral("DBGrid_Observacao"));
        dl->addWidget(DBGrid_Observacao, 1);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    atualizaBotao();
    Edit_Coleta->setFocus();
}

QString QuadroDeMovimentoDeColeta::filialDaPesquisa() const { return shell::Config().Filial; }

bool QuadroDeMovimentoDeColeta::temOrdem() const
{
    return ClientDataSet_Coleta->active() && !ClientDataSet_Coleta->isEmpty();
}

// Has to follow each open of the dataset. For cancellation and reversal any loaded order enables
// the button, and recusaDoMovimento decides when saving.
void QuadroDeMovimentoDeColeta::atualizaBotao()
{
    // nothing to save before an order is current; the write-off acts on open orders only
    bool pode = temOrdem();
    if (pode && m_movimento == MovimentoDeColeta::Baixa)
        pode = situacaoDaColeta(textoDoMovimento(ClientDataSet_Coleta, "SituacaoDaColeta")) == SituacaoDaColeta::AguardandoColetar;
    BitBtn_Gravar->setEnabled(pode);
}

// Runs when the number field is left. Adding 0 at width 8 pads the text with zeros, so 123 becomes
// 00000123. On the write-off screen leaving the field also searches; the other two wait for the
// button or Enter.
void QuadroDeMovimentoDeColeta::completaNumero()
{
    if (Edit_Coleta->text().trimmed().isEmpty())
        return;
    try {
        Edit_Coleta->setText(shell::IncrementaComZeros(Edit_Coleta->text(), 0, 8));
    } catch (const shell::ErroDeConversao &) {
        return;   // a text that is no number stays as typed and finds nothing
    }
    if (m_movimento == MovimentoDeColeta::Baixa)
        pesquisar();
}

// Pads the number itself, since it can be reached without completaNumero. Text that does not
// convert is searched as typed.
void QuadroDeMovimentoDeColeta::pesquisar()
{
    if (Edit_Coleta->text().trimmed().isEmpty()) {
        Edit_Coleta->setFocus();
        return;
    }
    try {
        Edit_Coleta->setText(shell::IncrementaComZeros(Edit_Coleta->text(), 0, 8));
    } catch (const shell::ErroDeConversao &) {
    }
    // Closing first drops the old order, so it cannot stay current if the new open fails, and lets
    // the changed parameters take effect at the next open.
    ClientDataSet_Coleta->close();
    ClientDataSet_Coleta->setParam(QStringLiteral("FilialLancamento"), filialDaPesquisa());
    ClientDataSet_Coleta->setParam(QStringLiteral("Coleta"), Edit_Coleta->text().trimmed());
    try {
        ClientDataSet_Coleta->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    atualizaBotao();
    if (!temOrdem()) {
        // The write-off empties the field for the next number; the other movements leave the
        // number there to be corrected.
        if (m_movimento == MovimentoDeColeta::Baixa) {
            ui::showMessage(QString::fromUtf8(mensagem::NaoEncontradaBaixa));
            Edit_Coleta->clear();
        } else {
            ui::showMessage(QString::fromUtf8(mensagem::NaoEncontrada));
        }
        Edit_Coleta->setFocus();
        return;
    }
    // Focus goes to the next step: the date where the movement has such a field, otherwise the
    // save button. campoDeData() may therefore be null.
    if (campoDeData())
        campoDeData()->setFocus();
    else
        BitBtn_Gravar->setFocus();
}

// Copies the current row for the rule check and needs a loaded order, since fields are
// dereferenced directly. The initialiser is positional and must follow the member order of
// OrdemParaMovimento. DataDaColeta stays a variant, so an order without that date can still be
// told apart.
OrdemParaMovimento QuadroDeMovimentoDeColeta::ordemAtual() const
{
    const data::ClientDataSet *ds = ClientDataSet_Coleta;
    return {textoDoMovimento(ds, "SituacaoDaColeta"), textoDoMovimento(ds, "SituacaoImpressao"),
            ds->fieldByName(QStringLiteral("Pedido"))->asDateTime().date(), ds->fieldByName(QStringLiteral("DataDaColeta"))->value(),
            textoDoMovimento(ds, "FilialCte"), {}};
}

// Looks up the delivery list holding the order and returns it as branch, hyphen and number, such
// as 01-000123, or empty when there is none. A failed query is not caught here: it reaches
// gravar's handlers, so an error is never taken for "no list".
QString QuadroDeMovimentoDeColeta::relacaoDeEntrega() const
{
    data::ClientDataSet lista;
    lista.setRemoteServer(m_coleta);
    lista.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    lista.setCommandText(QLatin1String(consulta::RelacaoDaColeta));
    lista.setParam(QStringLiteral("FilialLancamento"), textoDoMovimento(ClientDataSet_Coleta, "FilialLancamento"));
    lista.setParam(QStringLiteral("Controle"), textoDoMovimento(ClientDataSet_Coleta, "Controle"));
    lista.open();
    if (lista.isEmpty())
        return {};
    return lista.fieldByName(QStringLiteral("Filial"))->asString().trimmed() + u'-' +
           lista.fieldByName(QStringLiteral("RelacaoDeEntrega"))->asString().trimmed();
}

// The server's clock is used so that the date rules do not depend on how the workstation's clock
// is set.
QDateTime QuadroDeMovimentoDeColeta::agoraNoServidor() const
{
    return m_coleta->appServer().call(QStringLiteral("DataEHoraDoServidor")).toDateTime();
}

// Checks, remark and server call share one try block, and each refusal or failure returns from it,
// so aposGravar runs only after the server call came back without an exception.
void QuadroDeMovimentoDeColeta::gravar()
{
    if (!temOrdem() || !BitBtn_Gravar->isEnabled())
        return;
    OrdemParaMovimento ordem = ordemAtual();
    PedidoDeMovimento pedido{m_movimento, {}, {}};
    if (m_movimento == MovimentoDeColeta::Baixa) {
        if (situacaoDaColeta(ordem.situacaoDaColeta) == SituacaoDaColeta::Cancelada) {
            ui::showMessage(QString::fromUtf8(mensagem::BaixaDeCancelada));
            Edit_Coleta->setFocus();
            return;
        }
        // stays disabled until an open order is found again
        BitBtn_Gravar->setEnabled(false);
    }
    try {
        // The compared text is the mask with nothing typed; it leaves pedido.data invalid, which
        // means "no date" from here on. Anything else must be a real day: 31/02/2024 does not
        // parse and stops the save with a message.
        if (ui::MaskEdit *d = campoDeData(); d && d->text() != QLatin1String("  /  /    ")) {
            pedido.data = QDate::fromString(d->text(), QStringLiteral("dd/MM/yyyy"));
            if (!pedido.data.isValid()) {
                ui::showMessage(mensagemDataDaBaixa());
                return;
            }
        }
        // Done before recusaDoMovimento, which judges the list along with the rest of ordem. The
        // other movements skip this extra query.
        if (m_movimento == MovimentoDeColeta::Cancelamento)
            ordem.relacaoDeEntrega = relacaoDeEntrega();
        // An empty result lets the movement go ahead; any other text is the reason shown to the
        // user.
        const QString recusa = recusaDoMovimento(ordem, pedido, agoraNoServidor().date());
        if (!recusa.isEmpty()) {
            ui::showMessage(recusa);
            if (m_movimento != MovimentoDeColeta::Baixa && !ordem.filialCte.trimmed().isEmpty())
                return;   // the bill's refusal keeps the focus where it is
            Edit_Coleta->setFocus();
            return;
        }
        switch (m_movimento) {
        case MovimentoDeColeta::Baixa:
            // A write-off without a date asks for no remark; it sends a null date and an empty
            // text.
            if (pedido.data.isValid())
                pedido.observacao = perguntaObservacao(QString::fromUtf8("Observação da Baixa"), QString::fromUtf8("Digite a Observação"));
            break;
        case MovimentoDeColeta::Cancelamento:
            pedido.observacao = perguntaObservacao(QStringLiteral("Motivo do Cancelamento"), QStringLiteral("Digite o Motivo do Cancelamento"));
            break;
        case MovimentoDeColeta::Estorno:
            pedido.observacao = perguntaObservacao(QStringLiteral("Motivo do Estorno"), QStringLiteral("Digite o Motivo do Estorno"));
            break;
        }
        // The server call identifies the order by the branch and Controle of the loaded row, not
        // by the number in the edit, which may have been retyped since the search.
        const QString filial = textoDoMovimento(ClientDataSet_Coleta, "FilialLancamento");
        const QString controle = textoDoMovimento(ClientDataSet_Coleta, "Controle");
        // The input box sets no maximum length, so longer text is cut here without a message.
        const QString observacao = pedido.observacao.left(TamanhoDaObservacaoDigitada);
        auto servidor = m_coleta->appServer();
        switch (m_movimento) {
        case MovimentoDeColeta::Baixa:
            servidor.call(QStringLiteral("BaixarColeta"),
                          {filial, controle, pedido.data.isValid() ? QVariant(pedido.data) : QVariant(), observacao});
            break;
        case MovimentoDeColeta::Cancelamento:
            servidor.call(QStringLiteral("CancelarColeta"), {filial, controle, observacao});
            break;
        case MovimentoDeColeta::Estorno:
            servidor.call(QStringLiteral("EstornarColeta"), {filial, controle, observacao});
            break;
        }
    } catch (const data::RemoteError &e) {
        // a check the server made again (the order changed since it was read) says its own message
        ui::showMessage(e.code() == QLatin1String("refused") ? e.message() : QString::fromUtf8(mensagem::LancamentoNaoEfetuado));
        Edit_Coleta->setFocus();
        return;
    } catch (const std::exception &) {
        ui::showMessage(QString::fromUtf8(mensagem::LancamentoNaoEfetuado));
        Edit_Coleta->setFocus();
        return;
    }
    aposGravar();
}

// Reopens with the parameters of the last search, so the same order comes back whatever the edit
// now holds. On the write-off screen the button goes grey once the reloaded state is no longer
// AguardandoColetar.
void QuadroDeMovimentoDeColeta::aposGravar()
{
    // the page shows the order as the server left it, with the new lines
    const QString numero = Edit_Coleta->text();
    ClientDataSet_Coleta->close();
    try {
        ClientDataSet_Coleta->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    Edit_Coleta->setText(numero);
    atualizaBotao();
    Edit_Coleta->setFocus();
}

// The event filter returns this result to Qt: true consumes the key, false lets it travel on. A
// null k means the event is not a key for this screen.
bool QuadroDeMovimentoDeColeta::teclaDaTela(QObject *alvo, QEvent *e)
{
    // keys of a dialog over the screen (the remark's box) are the dialog's
    const auto [w, k, mods] = shell::teclaNaTela(this, alvo, e);
    if (!k)
        return false;
    if (mods == Qt::NoModifier && k->key() == Qt::Key_Escape) {
        // Qt defers the deletion set by WA_DeleteOnClose to the event loop, so the screen still
        // exists while this call returns.
        close();
        return true;
    }
    // Goes through click() to follow the same path as the mouse. The key is consumed even when the
    // button is disabled, so it never reaches the focused widget.
    if (mods == Qt::NoModifier && k->key() == Qt::Key_F6) {
        if (BitBtn_Gravar->isEnabled())
            BitBtn_Gravar->click();
        return true;
    }
    return shell::CapturaNoCtrlK(this, k);
}

} // namespace cv::pickups
