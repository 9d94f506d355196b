/*
 * Posts delivery occurrences on a bill found by number and lists those it already has, each with
 * its observation lines. The base screen finds the bill; LiberaOperacao then checks its delivery
 * lists, loads its occurrences and opens the operation panel. Leaving the code field validates the
 * code and enables the post button, and LancarOcorrencia sends the occurrence and asks for an
 * observation. Posting and the delivery lists go through the operational broker, while the
 * occurrence list and its history are read through the licence broker, so a post shows only after
 * a reload. The description and schedule flag of the last code found are kept in members that the
 * later steps read.
 */
#include "delivery/occurrences/OcorrenciaCtrcVantorel.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/Consultas.h"
#include "billoflading/ConsultasDosDetalhes.h"
#include "billoflading/Instalacao.h"
#include "delivery/occurrences/ConsultaOcorrencia.h"
#include "delivery/printouts/ImpRoc.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

QString u8Oc(const char *t) { return QString::fromUtf8(t); }

// Ten digits, compared as text: a bare "1" does not match until it has been filled with zeros.
constexpr auto CodigoReservado = "0000000001";
constexpr auto ProviderConsultaRE = "DataSetProvider_ConsultaRE";

// Gives the trimmed text of the current row, or an empty string when the set is closed, has no
// rows or lacks the column. Callers can therefore compare the result without testing the set
// first.
QString campoDe(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

} // namespace

// A free function because its result is an argument of the base constructor: it runs before any
// member of the screen exists and must not depend on one.
billoflading::ConfiguracaoPorNumero configuracaoDaOcorrencia()
{
    billoflading::ConfiguracaoPorNumero c = billoflading::ConfiguracaoPorNumero::operacao(
        QStringLiteral("TForm_OcorrenciaCtrcVantorel"), u8Oc("Lançamento de Ocorrência por Número de Conhecimento"), {},
        u8Oc("Lançamento Ocorrência"));
    c.grupos.append({billoflading::GrupoRemetente, QStringLiteral("Coleta"), {}, true});
    c.seloFiscal = false;
    c.legendaDoBotao = u8Oc("Lançar Ocor...");
    return c;
}

TForm_OcorrenciaCtrcVantorel::TForm_OcorrenciaCtrcVantorel(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                           QWidget *parent)
    : TForm_CtrcPorNumero(configuracaoDaOcorrencia(), licenca, operacional, parent)
{
    // The sets are created before the grids below, which are bound to them by pointer. The base
    // class is already built at this point, so its brokers can be asked for.
    ClientDataSet_CtrcOcorVantorel =
        conjuntoDaTela("ClientDataSet_CtrcOcorVantorel", brokerLicenca(), billoflading::ProviderCtrcOcorVantorel);
    ClientDataSet_CtrcOcorenciaHst =
        conjuntoDaTela("ClientDataSet_CtrcOcorenciaHst", brokerLicenca(), billoflading::ProviderCtrcOcorenciaHst);
    ClientDataSet_Usuario = conjuntoDaTela("ClientDataSet_Usuario", brokerLicenca(), "DataSetProvider_Geral");
    // Opened on the operational broker, the same one that receives the ConsultaRE call in
    // recusaRelacaoAguardando. The call and the set have to stay on one broker, since the call
    // carries the bill's key and the set is opened without parameters.
    ClientDataSet_ConsultaRE = conjuntoDaTela("ClientDataSet_ConsultaRE", brokerOperacional(), ProviderConsultaRE);

    // the occurrence view, on the right of the picture for the screen's whole life
    Panel_Ocorrencia = new QWidget(this);
    Panel_Ocorrencia->setObjectName(QStringLiteral("Panel_Ocorrencia"));
    auto *vista = new QVBoxLayout(Panel_Ocorrencia);
    vista->setContentsMargins(4, 4, 4, 4);
    auto *cabecalho = new QHBoxLayout;
    auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(Panel_Ocorrencia);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    Label_SiglaOcorrencia = rotulo("Label_SiglaOcorrencia");
    Label_EmpresaOcorrencia = rotulo("Label_EmpresaOcorrencia");
    Label_NumeroOcorrencia = rotulo("Label_NumeroOcorrencia");
    Label_EntregueOcorrencia = rotulo("Label_EntregueOcorrencia");
    Label_CifFobOcorrencia = rotulo("Label_CifFobOcorrencia");
    Label_EmpresaOcorrencia->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Label_NumeroOcorrencia->setStyleSheet(QStringLiteral("font-weight: bold; color: #a00000;"));
    Label_EntregueOcorrencia->setStyleSheet(QStringLiteral("color: #0000c0;"));
    for (QLabel *l : {Label_SiglaOcorrencia, Label_EmpresaOcorrencia, Label_NumeroOcorrencia, Label_CifFobOcorrencia})
        cabecalho->addWidget(l);
    cabecalho->addStretch();
    vista->addLayout(cabecalho);
    vista->addWidget(Label_EntregueOcorrencia);
    // This label has a row of its own under the heading and starts hidden. It is handed to
    // mostraCabecalhoDoCtrc with the others when a bill is shown.
    Label_EntregueOcorrencia->hide();
    DBGrid_Ocorrencia = shell::CriaGradeConsulta(
        Panel_Ocorrencia, ClientDataSet_CtrcOcorVantorel,
        {{QStringLiteral("DataDaOcorrencia"), QStringLiteral("DATA"), 130, QStringLiteral("dd/mm/yyyy")},
         {QStringLiteral("CodigoDaOcorrencia"), u8Oc("CÓDIGO"), 90, {}},
         {QStringLiteral("Descricao"), u8Oc("DESCRIÇÃO"), 260, {}},
         {QStringLiteral("SituacaoDaOcorrencia"), u8Oc("SITUAÇÃO"), 150, {}},
         {QStringLiteral("Solucionada"), u8Oc("SOLUÇÃO"), 70, {}}},
        QStringLiteral("DBGrid_Ocorrencia"));
    vista->addWidget(DBGrid_Ocorrencia, 2);
    vista->addWidget(shell::CriaGradeConsulta(Panel_Ocorrencia, ClientDataSet_CtrcOcorenciaHst,
                                              {{QStringLiteral("Historico"), u8Oc("OBSERVAÇÃO DA OCORRÊNCIA"), 600, {}}},
                                              QStringLiteral("DBGrid_OcorrenciaHst")),
                     1);
    Panel_Ocorrencia->setMinimumWidth(520);
    // The cast is not checked at run time, so it holds only while the base screen's top layout is
    // a box layout. The stretch of 1 lets the view take spare width beyond its 520 pixel minimum.
    static_cast<QBoxLayout *>(layout())->addWidget(Panel_Ocorrencia, 1);

    // each occurrence shows its own observations
    ClientDataSet_CtrcOcorVantorel->afterScroll = [this](data::ClientDataSet &ds) {
        // Closed before the test for an empty list, so that observations of the previous row do
        // not stay on the screen when there is no current occurrence.
        ClientDataSet_CtrcOcorenciaHst->close();
        if (ds.isEmpty())
            return;
        // An occurrence is identified by branch and posting number together, so both go to the
        // history query. LancarOcorrencia and NovaObs also call this handler directly to reread
        // the history without moving the cursor.
        ClientDataSet_CtrcOcorenciaHst->setParam(QStringLiteral("Filial"), ds.fieldByName(QStringLiteral("Filial"))->asString());
        ClientDataSet_CtrcOcorenciaHst->setParam(QStringLiteral("Lancamento"), ds.fieldByName(QStringLiteral("Lancamento"))->asString());
        ClientDataSet_CtrcOcorenciaHst->open();
    };

    // the operation panel
    auto *codigo = new QHBoxLayout;
    codigo->addWidget(new QLabel(u8Oc("Cód da Ocorência")));
    // Created without a parent: the widget gets one when its row is added to the operation layout,
    // and Qt then deletes it with that parent.
    Edit_Codigo = new QLineEdit;
    Edit_Codigo->setObjectName(QStringLiteral("Edit_Codigo"));
    // The same width that SaiDoCodigo fills up to, so a typed code cannot be longer than a
    // completed one.
    Edit_Codigo->setMaxLength(10);
    // Without the filter the focus leaving this field would go unnoticed, SaiDoCodigo would not
    // run and the post button would stay disabled.
    Edit_Codigo->installEventFilter(this);
    codigo->addWidget(Edit_Codigo, 1);
    layoutDaOperacao()->addLayout(codigo);
    CheckBox_AutoComplete = new QCheckBox(u8Oc("Completar com Zeros"));
    CheckBox_AutoComplete->setObjectName(QStringLiteral("CheckBox_AutoComplete"));
    CheckBox_AutoComplete->setChecked(true);
    layoutDaOperacao()->addWidget(CheckBox_AutoComplete);
    auto seletor = [](const char *nome) {
        auto *d = new cv::ui::DateEdit(QDate::currentDate());
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    auto *data = new QHBoxLayout;
    Label_Data = new QLabel(QStringLiteral("Data"));
    Label_Data->setObjectName(QStringLiteral("Label_Data"));
    data->addWidget(Label_Data);
    DateTimePicker_DataDaOcorrencia = seletor("DateTimePicker_DataDaOcorrencia");
    data->addWidget(DateTimePicker_DataDaOcorrencia, 1);
    layoutDaOperacao()->addLayout(data);
    auto *programada = new QHBoxLayout;
    Label_Programada = new QLabel(QStringLiteral("Entrega Programada"));
    Label_Programada->setObjectName(QStringLiteral("Label_Programada"));
    programada->addWidget(Label_Programada);
    DateTimePicker_Programada = seletor("DateTimePicker_Programada");
    programada->addWidget(DateTimePicker_Programada, 1);
    layoutDaOperacao()->addLayout(programada);
    layoutDaOperacao()->addWidget(new QLabel(u8Oc("Destinntário ROC")));
    DBLookupComboBox_Usuario = new QComboBox;
    DBLookupComboBox_Usuario->setObjectName(QStringLiteral("DBLookupComboBox_Usuario"));
    layoutDaOperacao()->addWidget(DBLookupComboBox_Usuario);
    Label_Usuario = new QLabel;
    Label_Usuario->setObjectName(QStringLiteral("Label_Usuario"));
    layoutDaOperacao()->addWidget(Label_Usuario);
    auto botao = [this](const char *nome, const QString &legenda) {
        auto *b = new QPushButton(legenda);
        b->setObjectName(QLatin1String(nome));
        // Keeps Enter from pressing one of these buttons by itself when the screen is placed
        // inside a dialog.
        b->setAutoDefault(false);
        layoutDaOperacao()->addWidget(b);
        return b;
    };
    BitBtn_Ocorrencias = botao("BitBtn_Ocorrencias", u8Oc("Ocorrênc..."));
    BitBtn_ImprimeRoc = botao("BitBtn_ImprimeRoc", QStringLiteral("Imprime ROC"));
    BitBtn_NovaObs = botao("BitBtn_NovaObs", QStringLiteral("Nova OBS"));
    // The schedule date is shown only for codes that register a schedule, which is not known until
    // SaiDoCodigo has looked the code up.
    Label_Programada->hide();
    DateTimePicker_Programada->hide();
    // Posting starts disabled and is enabled at the end of SaiDoCodigo, once a code has passed its
    // checks.
    habilitaLancamento(false);

    // the ROC recipients: active users but the two built-in ones, by login
    try {
        // A remote error here is shown and the screen still opens, with no recipients in the combo
        // box.
        shell::AbreConsulta(*ClientDataSet_Usuario, QString::fromUtf8(billoflading::consulta::UsuariosDoRoc), {});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // The item text is the user id, which LancarOcorrencia later sends through currentText. The
    // login and the short name travel as the item's data and serve only the label below the combo
    // box.
    if (ClientDataSet_Usuario->active())
        for (ClientDataSet_Usuario->first(); !ClientDataSet_Usuario->eof(); ClientDataSet_Usuario->next())
            DBLookupComboBox_Usuario->addItem(campoDe(ClientDataSet_Usuario, "UserId"),
                                              QStringList{campoDe(ClientDataSet_Usuario, "Login"), campoDe(ClientDataSet_Usuario, "Sigla")});
    const auto mostraUsuario = [this] {
        // An empty combo box has no current data, which converts to an empty list. The size test
        // then clears the label instead of reading items that are not there.
        const QStringList u = DBLookupComboBox_Usuario->currentData().toStringList();
        Label_Usuario->setText(u.size() == 2 ? u.at(0) + QStringLiteral(" - ") + u.at(1) : QString());
    };
    connect(DBLookupComboBox_Usuario, &QComboBox::currentIndexChanged, this, mostraUsuario);
    // Run once by hand, because the first item became current while the combo box was being
    // filled, before the signal was connected.
    mostraUsuario();

    connect(RzBitBtn_Baixar, &QPushButton::clicked, this, &TForm_OcorrenciaCtrcVantorel::LancarOcorrencia);
    connect(BitBtn_Ocorrencias, &QPushButton::clicked, this, &TForm_OcorrenciaCtrcVantorel::ConsultaOcorrencia);
    connect(BitBtn_NovaObs, &QPushButton::clicked, this, &TForm_OcorrenciaCtrcVantorel::NovaObs);
    connect(BitBtn_ImprimeRoc, &QPushButton::clicked, this, &TForm_OcorrenciaCtrcVantorel::ImprimirRoc);

    // Both prompts are function members so that they can be replaced without opening a dialog.
    // Cancelling the input dialog returns an empty string, which the callers treat as no
    // observation.
    perguntaTexto = [this](const QString &titulo, const QString &pergunta) { return QInputDialog::getText(this, titulo, pergunta); };
    imprimeRoc = [this](const QString &filial, const QString &lancamento, const QString &filialLancamento, const QString &controle,
                        const QString &visualizar) {
        ImprimeRoc(filial, lancamento, filialLancamento, controle, visualizar, brokerOperacional(), brokerLicenca());
    };
}

void TForm_OcorrenciaCtrcVantorel::showEvent(QShowEvent *e)
{
    TForm_CtrcPorNumero::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They are left out so that the user does not lose the group being worked on.
    if (!e->spontaneous()) {
        AtivaGrupo(billoflading::GrupoConhecimento);
        Panel_Ocorrencia->show();
    }
}

// Leaving the code field runs its checks; a refusal keeps the focus there.
bool TForm_OcorrenciaCtrcVantorel::eventFilter(QObject *alvo, QEvent *e)
{
    // a message box over the screen takes the focus too: only a move inside the screen counts
    if (alvo == Edit_Codigo && e->type() == QEvent::FocusOut && !m_saindoDoCodigo && Panel_Baixa->isVisible() &&
        !Edit_Codigo->text().isEmpty()) {
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(e)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            // SaiDoCodigo opens message boxes and moves the focus, which can send another FocusOut
            // to the field. The flag keeps that one from starting the checks again while the first
            // run is still going on.
            m_saindoDoCodigo = true;
            SaiDoCodigo();
            m_saindoDoCodigo = false;
        }
    }
    // The event is passed on even after the checks have run, so the field still handles its own
    // loss of focus.
    return TForm_CtrcPorNumero::eventFilter(alvo, e);
}

// Switches the occurrence date and the post button together. The code field stays enabled, so a
// refused code can be corrected, and leaving the field with a valid one enables them again.
void TForm_OcorrenciaCtrcVantorel::habilitaLancamento(bool sim)
{
    Label_Data->setEnabled(sim);
    DateTimePicker_DataDaOcorrencia->setEnabled(sim);
    RzBitBtn_Baixar->setEnabled(sim);
}

void TForm_OcorrenciaCtrcVantorel::AntesDaPesquisa()
{
    // All three sets belong to the bill shown so far; closing them keeps its occurrences,
    // observations and delivery lists from being taken for those of the next bill.
    ClientDataSet_CtrcOcorenciaHst->close();
    ClientDataSet_CtrcOcorVantorel->close();
    ClientDataSet_ConsultaRE->close();
}

// The bill's delivery lists: when the last one awaits printing no occurrence may be posted and
// the bill is not shown.
bool TForm_OcorrenciaCtrcVantorel::recusaRelacaoAguardando()
{
    ClientDataSet_ConsultaRE->close();
    // The order matters: the set is closed, the server is told which bill is meant, and only then
    // is the set opened to fetch that bill's rows. Opening it before the call would not give the
    // rows for this bill.
    brokerOperacional()->appServer().call(QStringLiteral("ConsultaRE"), {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle")});
    ClientDataSet_ConsultaRE->open();
    // A bill that is on no delivery list has nothing to wait for, so posting is allowed.
    if (ClientDataSet_ConsultaRE->isEmpty())
        return false;
    // Only the last row decides, so the result depends on the order in which the server returns
    // the lists. An earlier list awaiting printing does not block the bill if the last one is in
    // another state.
    ClientDataSet_ConsultaRE->last();
    if (campoDe(ClientDataSet_ConsultaRE, "Situacao") != QLatin1String("AGUARDANDO IMPRESSAO"))
        return false;
    ui::showMessage(u8Oc("Impossível Lançar Ocorrencia...\rRelação de Entrega esta (AGUARDANDO IMPRESSAO)"));
    // Closed before the redraw, because MostraConhecimento draws from this set and clears the
    // picture when no bill is open. The true result makes LiberaOperacao stop before it loads the
    // occurrences.
    ClientDataSet_Ctrc->close();
    MostraConhecimento();   // the picture cleared
    FocaPesquisa();
    return true;
}

void TForm_OcorrenciaCtrcVantorel::recarregaOcorrencias()
{
    // Follows the same close, call, open sequence as the delivery lists, here on the licence
    // broker. It is used both when a bill is shown and after a post.
    ClientDataSet_CtrcOcorVantorel->close();
    brokerLicenca()->appServer().call(QStringLiteral("ConhecimentoOcorrencia"),
                                      {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle")});
    shell::AbreComEspera(*ClientDataSet_CtrcOcorVantorel, u8Oc("Aguarde! Pesquisando Ocorrências..."));
    // With no row to scroll to, the scroll handler cannot be relied on to clear the history, so it
    // is closed here.
    if (ClientDataSet_CtrcOcorVantorel->active() && ClientDataSet_CtrcOcorVantorel->isEmpty())
        ClientDataSet_CtrcOcorenciaHst->close();
}

void TForm_OcorrenciaCtrcVantorel::LiberaOperacao()
{
    // Hidden first, so that every early return below leaves the user without the posting controls.
    // They come back only when the bill has passed all the tests.
    Panel_Baixa->hide();
    if (!ClientDataSet_Ctrc->active() || ClientDataSet_Ctrc->isEmpty())
        return;
    if (recusaRelacaoAguardando())
        return;
    recarregaOcorrencias();
    setWindowTitle(u8Oc("Consulta de Conhecimento - OCORRÊNCIAS COM O CONHECIMENTO"));
    mostraCabecalhoDoCtrc(Label_SiglaOcorrencia, Label_EmpresaOcorrencia, Label_NumeroOcorrencia, Label_EntregueOcorrencia,
                          Label_CifFobOcorrencia);
    // Tested after the list and the heading are filled: a cancelled bill can still be consulted,
    // but the operation panel stays hidden and nothing can be posted on it.
    if (valorDoCtrc("SituacaoDaImpressaoDoCtrc") == QLatin1String("CANCELADO")) {
        ui::showMessage(u8Oc("Este Conhecimento já esta Cancelado"));
        return;
    }
    // Shown before the focus is set, and also needed by eventFilter, which ignores the code field
    // while this panel is not visible.
    Panel_Baixa->show();
    Edit_Codigo->setFocus();
}

void TForm_OcorrenciaCtrcVantorel::ConsultaOcorrencia()
{
    QString codigo, codigo2;
    SelecionaOcorrencia(codigo, codigo2, brokerOperacional());
    // The chosen code replaces whatever was typed, and an empty choice clears the field. Setting
    // the text checks nothing: the focus goes back to the field so that leaving it runs
    // SaiDoCodigo on the new code.
    Edit_Codigo->setText(codigo.trimmed());
    Edit_Codigo->setFocus();
}

bool TForm_OcorrenciaCtrcVantorel::SaiDoCodigo()
{
    if (Edit_Codigo->text().isEmpty())
        return false;
    // Adds zero and fills to ten digits, so "12" becomes "0000000012" and a code that is already
    // complete stays the same. Text that is not a number raises the conversion error, which is
    // reported here and leaves the field as typed.
    const auto completa = [this] {
        try {
            Edit_Codigo->setText(shell::IncrementaComZeros(Edit_Codigo->text(), 0, 10));
            return true;
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(u8Oc("Utilize apenas Números para este Campo..."));
            Edit_Codigo->setFocus();
            return false;
        }
    };
    if (CheckBox_AutoComplete->isChecked() && !completa())
        return false;
    // Compared after the optional fill, so that "1" typed with the check box on is recognised as
    // the reserved code.
    if (Edit_Codigo->text() == QLatin1String(CodigoReservado)) {
        ui::showMessage(u8Oc("Este Código de Ocorrência Peretence a - Entrega Realizada Normalmente\rUtilize a Opção Lançar Data de "
                             "Entrega, pois o Sistema Lançará Automáticamente esta Ocorrência."));
        Edit_Codigo->setFocus();
        return false;
    }
    // Certain installations, told apart by their trade name, need the full ten digits even with
    // the check box off. This must come before the lookup, which searches for the exact text in
    // the field.
    if (billoflading::instalacao::codigoDaOcorrenciaCompleto(shell::Config().NomeFantasia) && !completa())
        return false;
    if (!procuraCodigo())
        return false;
    // procuraCodigo has just set m_agenda, so the schedule date appears or disappears according to
    // the code now in the field.
    Label_Programada->setVisible(m_agenda);
    DateTimePicker_Programada->setVisible(m_agenda);
    if (m_agenda) {
        // This set is shared with procuraCodigo and keeps its last query. It is closed and its
        // parameters cleared before the new text is set, so that no parameter of the code lookup
        // remains.
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->params().clear();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(billoflading::consulta::PrevisaoDoCtrc));
        ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), valorDoCtrc("FilialLancamento"));
        ClientDataSet_Geral->setParam(QStringLiteral("Controle"), valorDoCtrc("Controle"));
        ClientDataSet_Geral->open();
        const data::Field *previsao = ClientDataSet_Geral->isEmpty() ? nullptr : ClientDataSet_Geral->findField(QStringLiteral("PrevisaoDeEntrega"));
        // a bill without forecast has no lower limit; today is proposed
        m_agendamentoMinimo = previsao && !previsao->isNull() ? previsao->asDateTime().date().addDays(1) : QDate();
        DateTimePicker_Programada->setDate(m_agendamentoMinimo.isValid() ? m_agendamentoMinimo : QDate::currentDate());
        ClientDataSet_Geral->close();
    }
    // Enabled before the focus is moved, since a disabled date field cannot receive it.
    habilitaLancamento(true);
    DateTimePicker_DataDaOcorrencia->setFocus();
    return true;
}

// The code in series "001": its description and whether it registers a schedule; a code not
// registered disables the posting.
bool TForm_OcorrenciaCtrcVantorel::procuraCodigo()
{
    // Called both on leaving the field and again just before posting. Clearing the parameters
    // matters here too, because the forecast query may have used the set last.
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->params().clear();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(billoflading::consulta::OcorrenciaDoCodigo));
    ClientDataSet_Geral->setParam(QStringLiteral("SerieDaOcorrencia"), QStringLiteral("001"));
    ClientDataSet_Geral->setParam(QStringLiteral("CodigoDaOcorrencia"), Edit_Codigo->text());
    ClientDataSet_Geral->open();
    if (ClientDataSet_Geral->isEmpty()) {
        ui::showMessage(u8Oc("Código de Ocorrencia não Cadastrado"));
        // Also withdraws a permission given for an earlier code, so the button cannot post the
        // text now in the field. The description and the schedule flag keep the values of the last
        // code that was found.
        habilitaLancamento(false);
        Edit_Codigo->setFocus();
        return false;
    }
    // Both values are copied before the set is closed, because the set is reused and the
    // confirmation question needs them later.
    m_descricao = campoDe(ClientDataSet_Geral, "Descricao");
    m_agenda = campoDe(ClientDataSet_Geral, "RegistraAgendamento") == QLatin1String("SIM");
    ClientDataSet_Geral->close();
    return true;
}

QString TForm_OcorrenciaCtrcVantorel::perguntaObservacao()
{
    // Only the first 100 characters are kept: of a text of 130, the last 30 are dropped without a
    // message.
    return perguntaTexto(u8Oc("Observação da Ocorrência"), u8Oc("Digite uma Obs para esta Ocorrência")).left(100);
}

void TForm_OcorrenciaCtrcVantorel::LancarOcorrencia()
{
    if (!ClientDataSet_Ctrc->active() || ClientDataSet_Ctrc->isEmpty())
        return;
    // Compared again at the moment of posting, because the zero fill required by some
    // installations runs after the comparison in SaiDoCodigo and the field may have been edited
    // since.
    if (Edit_Codigo->text() == QLatin1String(CodigoReservado)) {
        ui::showMessage(u8Oc("Este Código de Ocorrência Peretence a - Entrega Realizada Normalmente\rUtilize a Opção de Lançar Data "
                             "de Entrega, pois o Sistema Lançará Automáticamente esta Ocorrência."));
        Edit_Codigo->setFocus();
        return;
    }
    // looked up again: the code may have left the register since the field was left
    if (!procuraCodigo())
        return;
    const QDate dia = DateTimePicker_DataDaOcorrencia->date();
    const QDate agendado = DateTimePicker_Programada->date();
    QString pergunta = u8Oc("Inclui a Ocorrência (") + m_descricao + QStringLiteral(") em ") + text::dateToStr(dia) +
                       QStringLiteral(" para o Conhecimento ") + valorDoCtrc("Conhecimento");
    if (m_agenda) {
        // The minimum itself is accepted: with 11/03 as the limit, 11/03 passes and 10/03 is
        // refused. This return leaves the panel open so that the date can be corrected, unlike a
        // negative answer to the question, which closes it.
        if (m_agendamentoMinimo.isValid() && agendado < m_agendamentoMinimo) {
            ui::showMessage(u8Oc("Data de Programação de Entrega menor que a DAta de Provisão, a Data de Previsão Inicial é ") +
                            text::dateToStr(m_agendamentoMinimo));
            return;
        }
        pergunta += QStringLiteral(" com Agendamento de Entrega para o dia ") + text::dateToStr(agendado);
    }
    pergunta += u'?';
    if (ui::askYesNo(pergunta)) {
        // Stays empty when the bill has no nested invoice set or the set has no rows. Otherwise
        // the invoice at its current row goes with the occurrence.
        QString nota;
        if (data::Field *nested = ClientDataSet_Ctrc->findField(QStringLiteral("SQLDataSet_CtrcVantorelNf")))
            if (data::ClientDataSet *nfs = nested->nestedDataSet(); nfs && nfs->active() && !nfs->isEmpty())
                nota = nfs->fieldByName(QStringLiteral("NotaFiscal"))->asString();
        QString lancamento;
        try {
            // The chosen day is joined with the present time, as the picker gives only a date. The
            // schedule goes as a null value unless the code registers one, so the date left in the
            // hidden picker is not sent.
            lancamento = brokerOperacional()
                             ->appServer()
                             .call(QStringLiteral("LancaOcorrenciaCnh"),
                                   {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), QDateTime(dia, QTime::currentTime()),
                                    Edit_Codigo->text(), DBLookupComboBox_Usuario->currentText(), nota,
                                    m_agenda ? QVariant(agendado) : QVariant()})
                             .toString();
        } catch (const data::RemoteError &e) {
            // The posting number stays empty after a failure, so the reload and the observation
            // prompt below are skipped.
            ui::showMessage(e.message());
        }
        if (!lancamento.isEmpty()) {
            // the new row in the list, under the branch the server stamped
            recarregaOcorrencias();
            // The cursor has to be on the new row because the observation needs its branch, which
            // is read from the list and not from the bill.
            ClientDataSet_CtrcOcorVantorel->locate(QStringLiteral("Lancamento"), lancamento);
            const QString obs = perguntaObservacao();
            if (!obs.trimmed().isEmpty()) {
                brokerOperacional()->appServer().call(QStringLiteral("ObservacaoDaOcorrenciaCnh"),
                                                      {campoDe(ClientDataSet_CtrcOcorVantorel, "Filial"), lancamento, obs});
                // The cursor has not moved since the row was located, so the handler is called by
                // hand to show the line just saved.
                ClientDataSet_CtrcOcorVantorel->afterScroll(*ClientDataSet_CtrcOcorVantorel);
            }
            habilitaLancamento(false);
        }
    }
    // Reached after a post, a failed post and a negative answer alike: the panel closes and the
    // next step is a new search.
    Panel_Baixa->hide();
    RzBitBtn_Baixar->setEnabled(false);
    FocaPesquisa();
}

// The observation goes under the occurrence selected in the list, where the user sees it.
void TForm_OcorrenciaCtrcVantorel::NovaObs()
{
    if (!ClientDataSet_CtrcOcorVantorel->active() || ClientDataSet_CtrcOcorVantorel->isEmpty()) {
        ui::showMessage(u8Oc("Não há Ocorrência para lançar Observações...Digite Lance primeiro uma Ocorrência!"));
        return;
    }
    // The key is taken before the prompt, so the text goes to the occurrence that was selected
    // when the user pressed the button.
    const QString filial = campoDe(ClientDataSet_CtrcOcorVantorel, "Filial");
    const QString lancamento = campoDe(ClientDataSet_CtrcOcorVantorel, "Lancamento");
    const QString obs = perguntaObservacao();
    // A cancelled prompt and a text made only of spaces both end here, with nothing sent to the
    // server.
    if (obs.trimmed().isEmpty())
        return;
    try {
        brokerOperacional()->appServer().call(QStringLiteral("ObservacaoDaOcorrenciaCnh"), {filial, lancamento, obs});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        // Leaves the history as it was, since nothing new was confirmed by the server.
        return;
    }
    ClientDataSet_CtrcOcorVantorel->afterScroll(*ClientDataSet_CtrcOcorVantorel);   // its history again
}

void TForm_OcorrenciaCtrcVantorel::ImprimirRoc()
{
    if (!ClientDataSet_CtrcOcorVantorel->active() || ClientDataSet_CtrcOcorVantorel->isEmpty())
        return;
    // The occurrence comes from the row selected in the list and the bill from the one on the
    // screen, so selecting another row changes what is printed. The call goes through the
    // replaceable member, whose default adds the two brokers.
    imprimeRoc(campoDe(ClientDataSet_CtrcOcorVantorel, "Filial"), campoDe(ClientDataSet_CtrcOcorVantorel, "Lancamento"),
               valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), QStringLiteral("SIM"));
}

} // namespace cv::delivery
