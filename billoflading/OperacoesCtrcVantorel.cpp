/*
 * Builds the screens that find one bill by bill number, invoice number or control number and then
 * change it: delivery reversal, cancellation, renumbering, emission date, new document, billing
 * block and freight payer. Each screen takes its captions from a configuration function and adds
 * its own inputs to the operation panel. Its LiberaOperacao decides whether that panel opens for
 * the bill held in ClientDataSet_Ctrc, and a click on RzBitBtn_Baixar starts the operation. After
 * a confirmation the change goes to the server as a method call that identifies the bill by
 * FilialLancamento and Controle. The local dataset is at most patched afterwards, so that the
 * screen agrees with what the server accepted.
 */
#include "billoflading/OperacoesCtrcVantorel.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/AlterarSerie.h"
#include "billoflading/ConhecimentoNumero.h"
#include "billoflading/ConsultasDasOperacoes.h"
#include "billoflading/ExcluiConhecimento.h"
#include "billoflading/PorNumeroRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/ClienteBasico.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

// The literals here hold accented Portuguese text in UTF-8. A Latin-1 conversion would turn each
// accented letter into two wrong characters, so text the user sees goes through this helper, while
// plain ASCII names can use QLatin1String or QStringLiteral.
QString u8Op(const char *t) { return QString::fromUtf8(t); }

// Common builder for the configurations below. The titles are given in the order bill number,
// invoice number, control number, so a new screen has to keep that order. An empty list is
// accepted and passes on an empty QStringList.
ConfiguracaoPorNumero operacaoPorNumero(const char *classe, const char *legenda, std::initializer_list<const char *> titulos,
                                        const char *painel, const char *botao)
{
    QStringList t;
    for (const char *x : titulos)
        t << u8Op(x);
    ConfiguracaoPorNumero c = ConfiguracaoPorNumero::operacao(QLatin1String(classe), u8Op(legenda), t, u8Op(painel));
    // The factory takes the panel caption but not the button caption, so the latter is set on the
    // finished configuration.
    c.legendaDoBotao = u8Op(botao);
    return c;
}

// The label is created without a parent. It gets one when the row layout holding it is added to
// the operation layout, so a caller must place it in a layout or own it.
QLabel *rotuloDaOperacao(const char *texto) { return new QLabel(u8Op(texto)); }

} // namespace

ConfiguracaoPorNumero configuracaoDoEstorno()
{
    ConfiguracaoPorNumero c = operacaoPorNumero(
        "TForm_EstornoCtrcVantorel", "Estornar a Data de Entrega por Número de Conhecimento",
        {"Estorno de Data de Entrega por Número do Conhecimento", "Estorno de Data de Entrega por Número da Nota Fiscal",
         "Estorno de Data de Entrega por Número de Controle"},
        "Estornar Data de Entrega", "Estornar");
    // Of the configurations built here, the reversal alone turns this option on.
    c.mostraAgendamento = true;
    return c;
}

ConfiguracaoPorNumero configuracaoDoCancelamento()
{
    return operacaoPorNumero("TForm_CancelarCtrcVantorel", "Cancelar/Re-Imprimir por Número de Conhecimento",
                             {"Cancela/Re-Imprime Conhecimento por Número do Conhecimento",
                              "Cancela/Re-Imprime Conhecimento por Número da Nota Fiscal",
                              "Cancela/Re-Imprime Conhecimento por Número de Controle"},
                             "Cancela ou Re-Imprime", "Cancelar");
}

ConfiguracaoPorNumero configuracaoDaRenumeracao()
{
    return operacaoPorNumero("TForm_AlterarNumeroDeCtrcVantorel", "Alterar Número do Conhecimento por Número de Conhecimento",
                             {"Altera Número de Conhecimento por Número do Conhecimento",
                              "Altera Número de Conhecimento por Número da Nota Fiscal",
                              "Altera Número de Conhecimento por Número de Controle"},
                             "Alterar Número de CTRC", "Alterar");
}

ConfiguracaoPorNumero configuracaoDaEmissao()
{
    // No titles per search kind are given for this screen; the empty list goes to the
    // configuration as it is.
    return operacaoPorNumero("TForm_AlterarDataEmissaoDeCtrcVantorel",
                             "Alterar Data de Emissão do Conhecimento por Número de Conhecimento", {}, "Alterar Data Emissão CTRC",
                             "Alterar");
}

ConfiguracaoPorNumero configuracaoDoNovoDocumento()
{
    // One title serves the three search kinds, because the wording does not depend on how the bill
    // was found.
    const char *titulo = "Geração de Re-Entrega, Devoluções e outros tipos de Documento";
    return operacaoPorNumero("TForm_GeracaoDeNovoDocumento", titulo, {titulo, titulo, titulo}, "Tipo de Documento",
                             "Gerar novo CTRC");
}

ConfiguracaoPorNumero configuracaoDaSituacaoDeFaturamento()
{
    return operacaoPorNumero("TForm_AlterarSituacaoFaturamentoDoCtrcVantorel", "Alteração de Situação de Faturamento do Conhecimento",
                             {"Altera Situação de Faturamento por Número do Conhecimento",
                              "Altera Situação de Faturamento por Número da Nota Fiscal",
                              "Altera Situação de Faturamento por Número de Controle"},
                             "Altera Situação Fatur...", "Alterar");
}

ConfiguracaoPorNumero configuracaoDoResponsavelPeloFrete()
{
    return operacaoPorNumero("TForm_AlteraResponsavelPeloFreteVantorel", "Alteração de Responsável pelo Frete",
                             {"Altera Responsável pelo Frete por Número do Conhecimento",
                              "Altera Responsável pelo Frete por Número da Nota Fiscal",
                              "Altera Responsável pelo Frete por Número de Controle"},
                             "Altera Pagador Frete", "Alterar");
}

// --- shared -------------------------------------------------------------------------------------

bool TForm_OperacaoPorNumero::temConhecimento() const
{
    // Both tests are needed: a dataset that was not opened yet and a search that found nothing
    // both mean there is no bill to work on. The operations check this again on the click instead
    // of relying on the panel being hidden.
    return ClientDataSet_Ctrc->active() && !ClientDataSet_Ctrc->isEmpty();
}

// Gathers from the current row the facts on which the rules in recusaDaOperacao and
// situacaoDeFaturamento decide, so that those rules need neither the dataset nor the widgets. Call
// it with a bill loaded; both callers test temConhecimento first.
EstadoDoCtrc TForm_OperacaoPorNumero::estadoDoCtrc() const
{
    EstadoDoCtrc e;
    e.situacao = valorDoCtrc("SituacaoDaImpressaoDoCtrc");
    const data::Field *entrega = ClientDataSet_Ctrc->findField(QStringLiteral("DataDeEntrega"));
    // A bill counts as delivered when its delivery date is filled, whatever the date is. A result
    // set without that column reads as not delivered.
    e.entregue = entrega && !entrega->isNull();
    e.empresa = valorDoCtrc("Empresa");
    e.fatura = valorDoCtrc("Fatura");
    e.serieDaFatura = valorDoCtrc("SerieDaFatura");
    return e;
}

// Gate shared by the screens that are not about billing. It returns true with the operation panel
// open, or false with it hidden, and the caller moves the focus to its own input only on true.
// Having no bill is refused silently, while a rule's refusal is shown to the user.
bool TForm_OperacaoPorNumero::liberaOuRecusa(OperacaoPorNumero op)
{
    // Hidden before any test, so that each refusal path leaves the panel closed even if it was
    // open for the bill shown before.
    Panel_Baixa->hide();
    if (!temConhecimento())
        return false;
    // An empty text means the operation is allowed; any other text is the reason to show.
    const QString recusa = recusaDaOperacao(op, estadoDoCtrc());
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return false;
    }
    Panel_Baixa->show();
    return true;
}

// Calls a server method and turns a remote failure into a message plus an empty result. A filled
// result says just that the call came back: it may hold false, so callers whose method answers yes
// or no must also test toBool(). Exceptions other than RemoteError pass through to the caller.
std::optional<QVariant> TForm_OperacaoPorNumero::chama(remote::ConnectionBroker *broker, const QString &metodo, const remote::Args &args)
{
    try {
        return broker->appServer().call(metodo, args);
    } catch (const data::RemoteError &e) {
        // the server re-checks the gate; its refusal is the user's to read
        ui::showMessage(e.message());
    }
    return std::nullopt;
}

// Closes the operation and returns the user to the search. Most operations here also come this way
// when the user answers No or the server refuses, so it must not assume that anything was changed.
void TForm_OperacaoPorNumero::terminaOperacao()
{
    Panel_Baixa->hide();
    RzBitBtn_Baixar->setEnabled(true);
    FocaPesquisa();
}

// Patches one field of the bill on the screen after the server has accepted a change. This sends
// nothing to the server. If the field is not in the result set, or no bill is loaded, it does
// nothing.
void TForm_OperacaoPorNumero::gravaNaTela(const char *campo, const QVariant &valor)
{
    data::Field *f = ClientDataSet_Ctrc->findField(QLatin1String(campo));
    if (!f || !temConhecimento())
        return;
    // The read-only mark has to go before the value is set, since the columns of a query result
    // may carry it. It is not put back afterwards.
    f->setReadOnly(false);
    ClientDataSet_Ctrc->edit();
    f->setValue(valor);
    ClientDataSet_Ctrc->post();
    // Folds the edit into the dataset's base data, so that it does not stay behind as a pending
    // change. The server has already stored the value by its own method.
    ClientDataSet_Ctrc->mergeChangeLog();
}

// --- reversal -----------------------------------------------------------------------------------

TForm_EstornoCtrcVantorel::TForm_EstornoCtrcVantorel(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                     QWidget *parent)
    : TForm_OperacaoPorNumero(configuracaoDoEstorno(), licenca, operacional, parent)
{
    connect(RzBitBtn_Baixar, &QPushButton::clicked, this, &TForm_EstornoCtrcVantorel::Estornar);
}

void TForm_EstornoCtrcVantorel::LiberaOperacao()
{
    if (liberaOuRecusa(OperacaoPorNumero::Estorno))
        RzBitBtn_Baixar->setFocus();
}

void TForm_EstornoCtrcVantorel::Estornar()
{
    if (!temConhecimento())
        return;
    // Picks the edit the user searched with, so the question quotes the number as typed. With the
    // invoice group active, for example, it shows the text of Edit_NotaFiscal; any group other
    // than invoice or control falls back to the bill number.
    const QLineEdit *campo = grupoAtivo() == GrupoNotaFiscal ? Edit_NotaFiscal
                             : grupoAtivo() == GrupoControle ? Edit_Controle
                                                             : Edit_Conhecimento;
    if (ui::askYesNo(u8Op("Estorna Data de Entrega do Conhecimento ") + campo->text() + u'\r' +
                     u8Op("Atenção...Esta Operação vai Disponibilizar a Nota para Nova Entrega..."))) {
        const shell::TConfig &config = shell::Config();
        // Success here means that the call raised no remote error; the returned value is not
        // examined. The login and branch of the current session go along with the bill's key.
        if (chama(brokerOperacional(), QStringLiteral("EstornaDataDeEntregaCnh"),
                  {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), config.Filial, config.Login})) {
            Label_Dia->clear();
            Label_Mes->clear();
            Label_Ano->clear();
            // A null value that still has the date-time type empties the field, which matches the
            // three cleared labels. Without it estadoDoCtrc would go on reading the bill as
            // delivered until the next search.
            gravaNaTela("DataDeEntrega", QVariant(QMetaType(QMetaType::QDateTime)));
        }
    }
    terminaOperacao();
}

// --- cancellation -------------------------------------------------------------------------------

TForm_CancelarCtrcVantorel::TForm_CancelarCtrcVantorel(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                       QWidget *parent)
    : TForm_OperacaoPorNumero(configuracaoDoCancelamento(), licenca, operacional, parent)
{
    RadioButton_Cancelar = new QRadioButton(u8Op("Cacelar Conhecimento"));
    RadioButton_Cancelar->setObjectName(QStringLiteral("RadioButton_Cancelar"));
    // Checked before the toggled signal is connected, so this does not run the handler below. The
    // button's first caption therefore comes from configuracaoDoCancelamento, and the two have to
    // agree.
    RadioButton_Cancelar->setChecked(true);
    RadioButton_ReImprimir = new QRadioButton(u8Op("Preparar p/ Re-Impres.."));
    RadioButton_ReImprimir->setObjectName(QStringLiteral("RadioButton_ReImprimir"));
    // An explicit hide() made before the widget enters the layout lasts when the parent is shown
    // later, so the choice exists but is not offered.
    RadioButton_ReImprimir->hide();
    layoutDaOperacao()->addWidget(RadioButton_Cancelar);
    layoutDaOperacao()->addWidget(RadioButton_ReImprimir);
    connect(RadioButton_Cancelar, &QRadioButton::toggled, this, [this](bool marcado) {
        RzBitBtn_Baixar->setText(marcado ? QStringLiteral("Cancelar") : QStringLiteral("Re-Imprimir"));
    });
    connect(RzBitBtn_Baixar, &QPushButton::clicked, this, &TForm_CancelarCtrcVantorel::Cancelar);
}

void TForm_CancelarCtrcVantorel::LiberaOperacao()
{
    if (liberaOuRecusa(OperacaoPorNumero::Cancelamento))
        RzBitBtn_Baixar->setFocus();
}

void TForm_CancelarCtrcVantorel::Cancelar()
{
    if (!temConhecimento())
        return;
    // Bills of the electronic series can be cancelled from this screen by the MASTER login alone,
    // compared exactly. This stands before the confirmation, so other users are told at once and
    // the panel stays open.
    if (shell::Config().Login != QLatin1String("MASTER") && valorDoCtrc("SerieDoConhecimento") == QLatin1String(SerieCte)) {
        ui::showMessage(mensagemCteSoPeloMaster());
        return;
    }
    if (!RadioButton_Cancelar->isChecked())
        return;   // the hidden re-print choice sends nothing
    if (ui::askYesNo(u8Op("Confirma o Cancelamento desta Minuta ") + valorDoCtrc("Conhecimento") + u'?')) {
        QInputDialog pergunta(this);
        pergunta.setWindowTitle(u8Op("Motivo do Cancelamento"));
        pergunta.setLabelText(u8Op("Digite o Motivo do Cancelamento"));
        // Dismissing the dialog and leaving it blank are treated alike: both give an empty answer.
        // An accepted text is cut to LarguraDoMotivo characters before it is checked and sent.
        const QString resposta = ui::runModal(pergunta) == QDialog::Accepted ? pergunta.textValue().left(LarguraDoMotivo) : QString();
        // Trimming is for this test, so a reason made of spaces is refused as well. The return
        // skips terminaOperacao, which leaves the panel open for another try.
        if (resposta.trimmed().isEmpty()) {
            ui::showMessage(u8Op("Você deverá digitar algum motivo para este Cancelamento de Conhecimento"));
            return;
        }
        // The third argument names the action for the server method. The typed reason passes
        // through motivoDoCancelamento before it is sent, so any change to its form belongs there.
        if (chama(brokerOperacional(), QStringLiteral("CnhCancelar"),
                  {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), "Cancelar", motivoDoCancelamento(resposta)})) {
            // The cancelled mark is raised above its sibling widgets, which could otherwise cover
            // it. It appears only when the call came back without a remote error.
            RzPanel_Cancelado->show();
            RzPanel_Cancelado->raise();
        }
    }
    terminaOperacao();
}

// --- renumbering --------------------------------------------------------------------------------

TForm_AlterarNumeroDeCtrcVantorel::TForm_AlterarNumeroDeCtrcVantorel(remote::ConnectionBroker *licenca,
                                                                     remote::ConnectionBroker *operacional, QWidget *parent)
    : TForm_OperacaoPorNumero(configuracaoDaRenumeracao(), licenca, operacional, parent)
{
    auto *linha = new QHBoxLayout;
    linha->addWidget(rotuloDaOperacao("Novo Número"));
    RzEdit_NovoNumero = new QLineEdit;
    RzEdit_NovoNumero->setObjectName(QStringLiteral("RzEdit_NovoNumero"));
    // The same limit is handed to numeroDigitado in Alterar, so what can be typed and what is
    // accepted have one width.
    RzEdit_NovoNumero->setMaxLength(LarguraDoNumero);
    linha->addWidget(RzEdit_NovoNumero, 1);
    layoutDaOperacao()->addLayout(linha);
    connect(RzBitBtn_Baixar, &QPushButton::clicked, this, &TForm_AlterarNumeroDeCtrcVantorel::Alterar);
}

void TForm_AlterarNumeroDeCtrcVantorel::LiberaOperacao()
{
    if (liberaOuRecusa(OperacaoPorNumero::Renumeracao))
        RzEdit_NovoNumero->setFocus();
}

// Validates the typed number, looks for another bill using it, asks, and only then calls the
// server. The order matters: the duplicate query and the question both need the number in the form
// numeroDigitado returned.
void TForm_AlterarNumeroDeCtrcVantorel::Alterar()
{
    if (!temConhecimento())
        return;
    if (RzEdit_NovoNumero->text().isEmpty()) {
        ui::showMessage(u8Op("O Numero do Conhecimento não pode ser em Branco!"));
        FocaPesquisa();
        return;
    }
    const std::optional<QString> novo = numeroDigitado(RzEdit_NovoNumero->text().trimmed(), LarguraDoNumero);
    if (!novo) {
        ui::showMessage(u8Op("Digite Apenas Numero para este Campo!"));
        RzEdit_NovoNumero->setFocus();
        return;
    }
    // Shows the accepted form of the number before the user is asked about it, so the field, the
    // question and the value sent are the same text.
    RzEdit_NovoNumero->setText(*novo);
    RzBitBtn_Baixar->setFocus();

    // ClientDataSet_Geral is a general-purpose dataset used for different statements. It is closed
    // before its command text changes and again after reading, so the next user finds it free.
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(operacoes::SqlNumeroUsado));
    // The number is looked up together with the branch of origin and the series, so the same
    // number under another series or origin does not block the change. The update further down
    // uses FilialLancamento instead, which is part of the bill's key.
    ClientDataSet_Geral->setParam(QStringLiteral("P0"), valorDoCtrc("FilialOrigem"));
    ClientDataSet_Geral->setParam(QStringLiteral("P1"), valorDoCtrc("SerieDoConhecimento"));
    ClientDataSet_Geral->setParam(QStringLiteral("P2"), *novo);
    ClientDataSet_Geral->open();
    const bool existe = !ClientDataSet_Geral->isEmpty();
    ClientDataSet_Geral->close();
    if (existe) {
        ui::showMessage(u8Op("Este Conhecimento já existe, não pode ser Trocado o Número"));
        FocaPesquisa();
        return;
    }
    if (ui::askYesNo(u8Op("Deseja Alterar o Número do Conhecimento ") + valorDoCtrc("Conhecimento") + u8Op(" para este Núemro ") +
                     *novo + QStringLiteral(" ?"))) {
        const std::optional<QVariant> r = chama(brokerOperacional(), QStringLiteral("AlterarNumeroDoConhecimento"),
                                                {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), *novo});
        // This method answers with a boolean, so both conditions are required: the call came back
        // and it returned true. Only then are the dataset and the label given the new number.
        if (r && r->toBool()) {
            ui::showMessage(u8Op("Ok - Alteração Realizada com Sucesso..."));
            gravaNaTela("Conhecimento", *novo);
            Label_Conhecimento->setText(*novo);
        }
    }
    terminaOperacao();
}

// --- emission date ------------------------------------------------------------------------------

TForm_AlterarDataEmissaoDeCtrcVantorel::TForm_AlterarDataEmissaoDeCtrcVantorel(remote::ConnectionBroker *licenca,
                                                                               remote::ConnectionBroker *operacional,
                                                                               QWidget *parent)
    : TForm_OperacaoPorNumero(configuracaoDaEmissao(), licenca, operacional, parent)
{
    auto *linha = new QHBoxLayout;
    linha->addWidget(rotuloDaOperacao("Nova Data"));
    // The picker starts at today's date and is not set from the loaded bill. A date chosen for one
    // bill is therefore still there when the next one opens the panel.
    DateTimePicker_NovaData = new cv::ui::DateEdit(QDate::currentDate());
    DateTimePicker_NovaData->setObjectName(QStringLiteral("DateTimePicker_NovaData"));
    DateTimePicker_NovaData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker_NovaData->setCalendarPopup(true);
    linha->addWidget(DateTimePicker_NovaData, 1);
    layoutDaOperacao()->addLayout(linha);
    connect(RzBitBtn_Baixar, &QPushButton::clicked, this, &TForm_AlterarDataEmissaoDeCtrcVantorel::Alterar);
}

void TForm_AlterarDataEmissaoDeCtrcVantorel::LiberaOperacao()
{
    if (liberaOuRecusa(OperacaoPorNumero::Emissao))
        DateTimePicker_NovaData->setFocus();
}

// The bill is written only by the server: the update goes as its method, and the picture keeps
// the old date until the next search.
void TForm_AlterarDataEmissaoDeCtrcVantorel::Alterar()
{
    if (!temConhecimento())
        return;
    const QDate data = DateTimePicker_NovaData->date();
    if (ui::askYesNo(u8Op("Deseja Alterar a Data de Emissão deste Conhecimento para ") + data.toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(" ?"))) {
        // Does not go through chama, because a failure here gets an introductory sentence ahead of
        // the server's text. Returning without a RemoteError counts as success; the value returned
        // is not looked at.
        try {
            brokerOperacional()->appServer().call(QStringLiteral("AlteraDataDeEmissaoCnh"),
                                                  {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), data});
            ui::showMessage(u8Op("Ok - Data de Emissão Alterada com Sucesso..."));
        } catch (const data::RemoteError &e) {
            ui::showMessage(u8Op("Houve um problema na Tentativa de Alterar a Data de Emissão do Conhecimento...") + u'\r' +
                            e.message());
        }
    }
    terminaOperacao();
}

// --- new document -------------------------------------------------------------------------------

TForm_GeracaoDeNovoDocumento::TForm_GeracaoDeNovoDocumento(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                           QWidget *parent)
    : TForm_OperacaoPorNumero(configuracaoDoNovoDocumento(), licenca, operacional, parent)
{
    // The list of services is read once, while the screen is being built. The query thus runs
    // before any bill is searched, and services added later appear when the screen is opened
    // again.
    ComboBox_Servico = new QComboBox;
    ComboBox_Servico->setObjectName(QStringLiteral("ComboBox_Servico"));
    layoutDaOperacao()->addWidget(ComboBox_Servico);
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(operacoes::SqlServicosDoDocumento));
    ClientDataSet_Geral->open();
    // Each item joins the three columns into one text: values 05, DEVOLUCAO and 50 give
    // "05-DEVOLUCAO - 50%". Gerar takes the service code back from the start of this text, so the
    // code must stay first.
    for (ClientDataSet_Geral->first(); !ClientDataSet_Geral->eof(); ClientDataSet_Geral->next())
        ComboBox_Servico->addItem(ClientDataSet_Geral->field(0)->asString().trimmed() + u'-' +
                                  ClientDataSet_Geral->field(1)->asString().trimmed() + QStringLiteral(" - ") +
                                  text::floatToStr(ClientDataSet_Geral->field(2)->asFloat()) + u'%');
    ClientDataSet_Geral->close();
    // With no services the index is -1, which Gerar tests before doing anything.
    ComboBox_Servico->setCurrentIndex(ComboBox_Servico->count() > 0 ? 0 : -1);
    connect(RzBitBtn_Baixar, &QPushButton::clicked, this, &TForm_GeracaoDeNovoDocumento::Gerar);
}

void TForm_GeracaoDeNovoDocumento::LiberaOperacao()
{
    if (liberaOuRecusa(OperacaoPorNumero::NovoDocumento))
        ComboBox_Servico->setFocus();
}

void TForm_GeracaoDeNovoDocumento::Gerar()
{
    if (!temConhecimento() || ComboBox_Servico->currentIndex() < 0)
        return;
    const QString item = ComboBox_Servico->currentText().trimmed();
    if (ui::askYesNo(u8Op("Deseja gerar um novo Conhecimento com este Serviço ") + item + QStringLiteral(" ?"))) {
        // The service is sent as the first two characters of the item, so "05-DEVOLUCAO - 50%"
        // sends "05". Changing the item format in the constructor means changing this cut too.
        const std::optional<QVariant> r =
            chama(brokerOperacional(), QStringLiteral("GerarNovoDocumento"),
                  {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), item.left(2), "SIM", "", shell::Config().Login.trimmed()});
        if (r && r->toBool()) {
            ui::showMessage(u8Op("O novo Documento foi gerado com Sucesso e já esta disponível para Impressão..."));
            return;   // the panel stays open for another document
        }
    }
    terminaOperacao();
}

// --- billing screens ----------------------------------------------------------------------------

TForm_FaturamentoPorNumero::TForm_FaturamentoPorNumero(ConfiguracaoPorNumero c, remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_OperacaoPorNumero(std::move(c), brokerDaTela(licenca, QStringLiteral("Licenca")), brokerDaTela(licenca, QStringLiteral("Licenca")),
                              parent)
{
    RzPanel_SitucaoDeFaturamento = new QLabel;
    RzPanel_SitucaoDeFaturamento->setObjectName(QStringLiteral("RzPanel_SitucaoDeFaturamento"));
    RzPanel_SitucaoDeFaturamento->setAlignment(Qt::AlignCenter);
    RzPanel_SitucaoDeFaturamento->setWordWrap(true);
    RzPanel_SitucaoDeFaturamento->setStyleSheet(
        QStringLiteral("background: #d00000; color: white; font-weight: bold; padding: 6px; border: 1px solid black;"));
    RzPanel_SitucaoDeFaturamento->hide();
    // Inserted at the position of Panel_Baixa, which places the banner directly above the
    // operation panel wherever that panel sits in the search layout.
    layoutDaPesquisa()->insertWidget(layoutDaPesquisa()->indexOf(Panel_Baixa), RzPanel_SitucaoDeFaturamento);
}

// Clears what belongs to the previous bill, so its banner and open panel are not seen next to
// another search.
void TForm_FaturamentoPorNumero::AntesDaPesquisa()
{
    Panel_Baixa->hide();
    RzPanel_SitucaoDeFaturamento->hide();
}

QWidget *TForm_FaturamentoPorNumero::focoDaOperacao() const { return RzBitBtn_Baixar; }

// Replaces the message box of liberaOuRecusa with the banner. The text and the permission are
// separate results: a bill may show a situation and still open the panel, or show it and keep the
// panel closed.
void TForm_FaturamentoPorNumero::LiberaOperacao()
{
    Panel_Baixa->hide();
    RzPanel_SitucaoDeFaturamento->hide();
    if (!temConhecimento())
        return;
    const SituacaoDeFaturamento s = situacaoDeFaturamento(estadoDoCtrc(), valorDoCtrc("DescricaoBloqueio"));
    RzPanel_SitucaoDeFaturamento->setText(s.painel);
    // An empty text hides the banner, as otherwise a blank red strip would remain.
    RzPanel_SitucaoDeFaturamento->setVisible(!s.painel.isEmpty());
    if (!s.abre)
        return;
    Panel_Baixa->show();
    // The focus target comes from focoDaOperacao, so a derived screen can choose another widget
    // without repeating this method. The panel is shown first, because a widget inside a hidden
    // panel cannot take the focus.
    focoDaOperacao()->setFocus();
}

TForm_AlterarSituacaoFaturamentoDoCtrcVantorel::TForm_AlterarSituacaoFaturamentoDoCtrcVantorel(remote::ConnectionBroker *licenca,
                                                                                               QWidget *parent)
    : TForm_FaturamentoPorNumero(configuracaoDaSituacaoDeFaturamento(), licenca, parent)
{
    auto *linha = new QHBoxLayout;
    linha->addWidget(rotuloDaOperacao("Nova Situação"));
    ComboBox_Codigo = new QComboBox;
    ComboBox_Codigo->setObjectName(QStringLiteral("ComboBox_Codigo"));
    linha->addWidget(ComboBox_Codigo, 1);
    layoutDaOperacao()->addLayout(linha);

    // The blocks have a dataset of their own, served by the licence broker's general provider, and
    // it is left open after the combo is filled.
    ClientDataSet_Bloqueio = new data::ClientDataSet(this);
    ClientDataSet_Bloqueio->setObjectName(QStringLiteral("ClientDataSet_Bloqueio"));
    ClientDataSet_Bloqueio->setRemoteServer(brokerLicenca());
    ClientDataSet_Bloqueio->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Bloqueio->setCommandText(QString::fromUtf8(operacoes::SqlBloqueiosDeFaturamento));
    ClientDataSet_Bloqueio->open();
    for (ClientDataSet_Bloqueio->first(); !ClientDataSet_Bloqueio->eof(); ClientDataSet_Bloqueio->next())
        ComboBox_Codigo->addItem(ClientDataSet_Bloqueio->fieldByName(QStringLiteral("CodigoDeBloqueio"))->asString().trimmed() + u'-' +
                                 ClientDataSet_Bloqueio->fieldByName(QStringLiteral("Descricao"))->asString().trimmed());
    ComboBox_Codigo->setCurrentIndex(ComboBox_Codigo->count() > 0 ? 0 : -1);
    connect(RzBitBtn_Baixar, &QPushButton::clicked, this, &TForm_AlterarSituacaoFaturamentoDoCtrcVantorel::Alterar);
}

// The block changes through the server's method (the billing queue is written only there); the
// bill shown takes the block's description without a new search.
void TForm_AlterarSituacaoFaturamentoDoCtrcVantorel::Alterar()
{
    if (!temConhecimento() || ComboBox_Codigo->currentIndex() < 0)
        return;
    const QString item = ComboBox_Codigo->currentText();
    if (!ui::askYesNo(u8Op("Deseja Alterar o a Situação deste Conhecimento para ") + item.trimmed() + QStringLiteral(" ?")))
        return;
    // Handled here instead of in chama because this failure shows a fixed message and also closes
    // the panel. The return keeps the local bill unchanged.
    try {
        brokerLicenca()->appServer().call(QStringLiteral("AlteraBloqueioDeFaturamento"),
                                          {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), item.left(3)});
    } catch (const data::RemoteError &) {
        Panel_Baixa->hide();
        ui::showMessage(u8Op("Atençao - Houve algum problema ao tentar alterar este Conhecimento..."));
        return;
    }
    // Skips the three-character code and the hyphen: "012-AGUARDANDO" gives "AGUARDANDO" here and
    // "012" from left(3). The description is limited to 30 characters.
    const QString descricao = item.mid(4, 30);
    gravaNaTela("DescricaoBloqueio", descricao);
    gravaNaTela("CodigoDeBloqueio", item.left(3));
    // Must follow the two writes above, since it draws the bill from the patched dataset.
    MostraConhecimento();   // the picture and the situation panel with the new block
    // Set after the redraw, so the banner ends up with the chosen block's description whatever
    // text the redraw put there.
    RzPanel_SitucaoDeFaturamento->setText(descricao);
    RzPanel_SitucaoDeFaturamento->show();
    terminaOperacao();
}

TForm_AlteraResponsavelPeloFreteVantorel::TForm_AlteraResponsavelPeloFreteVantorel(remote::ConnectionBroker *licenca,
                                                                                   remote::ConnectionBroker *faturamento,
                                                                                   QWidget *parent)
    : TForm_FaturamentoPorNumero(configuracaoDoResponsavelPeloFrete(), licenca, parent),
      m_faturamento(faturamento)
{
    RzBitBtn_NovoPagador = new QPushButton(QStringLiteral("Novo Pagador"));
    RzBitBtn_NovoPagador->setObjectName(QStringLiteral("RzBitBtn_NovoPagador"));
    RzBitBtn_NovoPagador->setAutoDefault(false);
    Edit_Cliente = new QLineEdit;
    Edit_Cliente->setObjectName(QStringLiteral("Edit_Cliente"));
    Edit_Cliente->setReadOnly(true);
    layoutDaOperacao()->addWidget(RzBitBtn_NovoPagador);
    layoutDaOperacao()->addWidget(Edit_Cliente);
    connect(RzBitBtn_NovoPagador, &QPushButton::clicked, this, &TForm_AlteraResponsavelPeloFreteVantorel::NovoPagador);
    connect(RzBitBtn_Baixar, &QPushButton::clicked, this, &TForm_AlteraResponsavelPeloFreteVantorel::Alterar);
}

QWidget *TForm_AlteraResponsavelPeloFreteVantorel::focoDaOperacao() const { return RzBitBtn_Baixar; }

// Chooses the new payer in two steps: a customer lookup, then an offer to register one if nothing
// was picked. The result is checked against the customer table before its name is accepted.
// Nothing reaches the bill here; Alterar sends the choice.
void TForm_AlteraResponsavelPeloFreteVantorel::NovoPagador()
{
    // The earlier choice is dropped first. If this round ends without a known customer,
    // Edit_Cliente stays empty, and that is what makes Alterar refuse to go on.
    Edit_Cliente->clear();
    NovoCnpj.clear();
    NovaRazaoSocial.clear();
    // A consultaCliente function set on the screen takes the place of the standard lookup, and
    // cadastraCliente does the same for registration below. The tax number is cut to 20 characters
    // in both cases.
    NovoCnpj = (consultaCliente ? consultaCliente : shell::ConsultaClienteBasica)(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta Cliente")).left(20);
    if (NovoCnpj.trimmed().isEmpty() && ui::askYesNo(QStringLiteral("Incluir o Cliente Agora ? "))) {
        const std::function<QString(const QString &)> cadastra =
            cadastraCliente ? cadastraCliente : [](const QString &titulo) {
                return registers::CadastraClienteBasico(QString::fromUtf8("Inclusão"), QString(), QString(), titulo, true);
            };
        NovoCnpj = cadastra(QString::fromUtf8("Inclusão")).left(20);
    }
    // Runs even when both steps gave nothing. The lookup is then made with an empty tax number,
    // and an empty result leads to the message for an unknown customer.
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(operacoes::SqlClienteDoPagador));
    ClientDataSet_Geral->setParam(QStringLiteral("Cnpj"), NovoCnpj.trimmed());
    ClientDataSet_Geral->open();
    if (ClientDataSet_Geral->isEmpty()) {
        ui::showMessage(u8Op("Cliente não Cadastrado!"));
    } else {
        NovaRazaoSocial = ClientDataSet_Geral->fieldByName(QStringLiteral("RazaoSocial"))->asString().left(40);
        // Filled only with a name read from the customer table, so a visible name means that
        // NovoCnpj was found there.
        Edit_Cliente->setText(NovaRazaoSocial);
    }
    ClientDataSet_Geral->close();
}

void TForm_AlteraResponsavelPeloFreteVantorel::Alterar()
{
    if (!temConhecimento())
        return;
    if (Edit_Cliente->text().isEmpty()) {
        ui::showMessage(u8Op("Você precisa escolher um novo Pagador do Frete..."));
        RzBitBtn_NovoPagador->setFocus();
        return;
    }
    if (!ui::askYesNo(u8Op("Altera o pagador do Frrete deste Conhecimento para ") + Edit_Cliente->text().trimmed() +
                      QStringLiteral(" ?")))
        return;
    const std::optional<QVariant> r =
        chama(m_faturamento = brokerDaTela(m_faturamento, QStringLiteral("Faturamento")), QStringLiteral("AlteraResponsavelPeloFrete"),
              {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), NovoCnpj, NovaRazaoSocial, shell::Config().Login});
    // The panel closes only when the server answers true. After a refusal or a false answer it
    // stays open with the chosen payer, so the user can try again or pick another.
    if (r && r->toBool()) {
        ui::showMessage(u8Op("Pagador do Frete Alterado com Sucesso..."));
        gravaNaTela("CnpjResponsavelPeloFrete", NovoCnpj.trimmed());
        terminaOperacao();
    }
}

// Ties each screen name to a factory that builds a new instance per call, using the constructors'
// default arguments. For the screens defined here the name is the same class string given to
// operacaoPorNumero, so a rename has to touch both places. Three related screens declared in other
// headers are registered here as well.
void registraOperacoesPorNumero()
{
    ui::registerScreen(QStringLiteral("TForm_EstornoCtrcVantorel"), [] { return new TForm_EstornoCtrcVantorel; });
    ui::registerScreen(QStringLiteral("TForm_CancelarCtrcVantorel"), [] { return new TForm_CancelarCtrcVantorel; });
    ui::registerScreen(QStringLiteral("TForm_AlterarNumeroDeCtrcVantorel"), [] { return new TForm_AlterarNumeroDeCtrcVantorel; });
    ui::registerScreen(QStringLiteral("TForm_AlterarDataEmissaoDeCtrcVantorel"),
                       [] { return new TForm_AlterarDataEmissaoDeCtrcVantorel; });
    ui::registerScreen(QStringLiteral("TForm_GeracaoDeNovoDocumento"), [] { return new TForm_GeracaoDeNovoDocumento; });
    ui::registerScreen(QStringLiteral("TForm_AlterarSituacaoFaturamentoDoCtrcVantorel"),
                       [] { return new TForm_AlterarSituacaoFaturamentoDoCtrcVantorel; });
    ui::registerScreen(QStringLiteral("TForm_AlteraResponsavelPeloFreteVantorel"),
                       [] { return new TForm_AlteraResponsavelPeloFreteVantorel; });
    ui::registerScreen(QStringLiteral("TForm_ConhecimentoNumero"), [] { return new TForm_ConhecimentoNumero; });
    ui::registerScreen(QStringLiteral("TForm_AlterarSerie"), [] { return new TForm_AlterarSerie; });
    ui::registerScreen(QStringLiteral("TForm_ExcluiConhecimento"), [] { return new TForm_ExcluiConhecimento; });
}

} // namespace cv::billoflading
