/*
 * Holds the common filter screen of the delivery-date reports and the two text reports built on
 * it. The constructor varies the fields by ag::Tela; a field that a variant lacks stays a null
 * pointer, and filtro() replaces it with a fixed choice. For a text report the path is
 * imprimeRelatorio, then seleciona, which checks, queries and sorts, then the conversion to bills,
 * the header and the layout function. The two report classes differ only in the title, the
 * ag::Tela value and the layout they supply. The selection and the client lookup both go through
 * m_licenca.
 */
#include "delivery/reports/RelatorioDeDataDeEntrega.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/PesquisaCliente.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

namespace cv::delivery {

namespace ag = aguardando;

namespace {

// Puts a date field, with an optional check box before it, into one row widget. A null marca gives
// the bare date, which then stays enabled.
QWidget *dataComMarca(QWidget *pai, QCheckBox *marca, QDateEdit *data)
{
    auto *w = new QWidget(pai);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    if (marca) {
        l->addWidget(marca);
        // toggled fires only when the state changes, so the starting state is not carried over: a
        // box that starts unchecked would need its date disabled by hand.
        QObject::connect(marca, &QCheckBox::toggled, data, &QWidget::setEnabled);
    }
    l->addWidget(data);
    l->addStretch(1);
    return w;
}

} // namespace

TelaDeDataDeEntrega::TelaDeDataDeEntrega(const char *nome, const QString &titulo, ag::Tela tela, remote::ConnectionBroker *licenca,
                                         remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeComprovantes(nome, titulo, licenca, operacional, parent), m_tela(tela)
{
    const bool entregues = tela == ag::Tela::Entregues;
    // ag::Todas goes in first, and a newly filled combo box selects its first item, so the branch
    // boxes start on all branches.
    const QStringList filiais = QStringList{QLatin1String(ag::Todas)}
                                + entradasDeFiliais(QString::fromUtf8(ag::consultas::Filiais),
                                                    {{QStringLiteral("Filial"), QStringLiteral("FR")}}, QStringLiteral("-"));
    ComboBox_Filial = campo(QString::fromUtf8("Filial de Emissão"), combo("ComboBox_Filial"));
    ComboBox_Filial->addItems(filiais);
    // The delivered-bills screen has no destination box; filtro() then uses ag::Todas as the
    // destination.
    if (!entregues) {
        ComboBox_Destino = campo(QStringLiteral("Filial de Destino"), combo("ComboBox_Destino"));
        ComboBox_Destino->addItems(filiais);
    }
    DateTimePicker_Inicio = campoDeData("DateTimePicker_Inicio");
    DateTimePicker_Fim = campoDeData("DateTimePicker_Fim");
    // the page report always filters on both dates
    if (tela != ag::Tela::Grafico) {
        CheckBox_Inicio = marca("CheckBox_Inicio", QString(), true);
        CheckBox_Fim = marca("CheckBox_Fim", QString(), true);
    }
    // campo receives the row wrapper here, which is why the date fields were created and stored
    // beforehand. For the page report CheckBox_Inicio and CheckBox_Fim are still null, and only
    // the dates appear.
    campo(QString::fromUtf8("Período de"), dataComMarca(this, CheckBox_Inicio, DateTimePicker_Inicio));
    campo(QString::fromUtf8("até"), dataComMarca(this, CheckBox_Fim, DateTimePicker_Fim));
    ComboBox_Ordem = campo(entregues ? QStringLiteral("Sub-Totais por") : QStringLiteral("Ordem de Saida"), combo("ComboBox_Ordem"));
    // The chosen text is passed to ag::ordena as the sort choice and also goes into the header, so
    // these strings are more than captions.
    ComboBox_Ordem->addItems(entregues ? QStringList{QStringLiteral("REMETENTE"), QStringLiteral("DESTINATARIO")}
                                       : QStringList{QStringLiteral("REMETENTE"), QStringLiteral("DESTINATARIO"),
                                                     QStringLiteral("CONHECIMENTO"), QString::fromUtf8("EMISSÃO")});
    ComboBox_Cliente = campo(QString::fromUtf8("Tipo de Relatório"), combo("ComboBox_Cliente"));
    // The order matters: filtro() casts the index straight to ag::TipoDeCliente, and index 0 is
    // the choice that hides the client panel. A new entry must be matched in that enumeration.
    ComboBox_Cliente->addItems({QStringLiteral("TODOS OS CLIENTES"), QStringLiteral("POR REMETENTE"), QStringLiteral("POR DESTINATARIO")});

    Panel_Cliente = new QWidget(this);
    Panel_Cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    auto *cliente = new QHBoxLayout(Panel_Cliente);
    cliente->setContentsMargins(0, 0, 0, 0);
    MaskEdit_Cnpj = cnpj("MaskEdit_Cnpj");
    MaskEdit_Cnpj->setParent(Panel_Cliente);
    Edit_RazaoSocial = new QLineEdit(Panel_Cliente);
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    Edit_RazaoSocial->setMinimumWidth(260);
    SpeedButton_Cliente = new QToolButton(Panel_Cliente);
    SpeedButton_Cliente->setObjectName(QStringLiteral("SpeedButton_Cliente"));
    SpeedButton_Cliente->setText(QStringLiteral("..."));
    SpeedButton_Cliente->setToolTip(QString::fromUtf8("Pesquisa por Razão Social do Cliente"));
    CheckBox_BaseCnpj = new QCheckBox(QStringLiteral("Base CNPJ"), Panel_Cliente);
    CheckBox_BaseCnpj->setObjectName(QStringLiteral("CheckBox_BaseCnpj"));
    cliente->addWidget(MaskEdit_Cnpj);
    cliente->addWidget(Edit_RazaoSocial, 1);
    cliente->addWidget(SpeedButton_Cliente);
    cliente->addWidget(CheckBox_BaseCnpj);
    campo(QStringLiteral("Cnpj Cliente"), Panel_Cliente);
    // Set by hand because the signal that shows and hides the panel is connected further down,
    // after the box was filled and had already selected its first item.
    mostraCliente(Panel_Cliente, false);
    if (entregues)
        CheckBox_NaoEntregue = campo(QString(), marca("CheckBox_NaoEntregue", QString::fromUtf8("Lista Conhecimentos não Entregue"), false));

    BitBtn_Configurar = botaoNaBarra("BitBtn_Configurar", QStringLiteral("Configurar"), 1);
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] {
        QPrinter impressora;
        QPrintDialog dlg(&impressora, this);
        ui::runModal(dlg);
    });
    // Both index 0 and the "no selection" index -1 hide the client panel.
    connect(ComboBox_Cliente, &QComboBox::currentIndexChanged, this, [this](int i) { mostraCliente(Panel_Cliente, i > 0); });
    connect(MaskEdit_Cnpj, &QLineEdit::editingFinished, this, &TelaDeDataDeEntrega::MaskEdit_CnpjExit);
    // The search dialog supplies the name together with the CNPJ, so both are filled at once
    // without the lookup that MaskEdit_CnpjExit makes for a typed number.
    connect(SpeedButton_Cliente, &QToolButton::clicked, this, [this] {
        QString razao, cnpjEscolhido;
        shell::TForm_PesquisaCliente::SelecionaCliente(razao, cnpjEscolhido);
        MaskEdit_Cnpj->setValue(cnpjEscolhido.trimmed());
        Edit_RazaoSocial->setText(razao.trimmed());
    });
    setMinimumWidth(660);
}

void TelaDeDataDeEntrega::MaskEdit_CnpjExit()
{
    data::ClientDataSet ds;
    ds.setRemoteServer(m_licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // isEmpty is asked only after the query opened. A failed query and an unknown CNPJ both clear
    // the name, so the previous client's name does not stay beside a new number and end up in the
    // header.
    const bool achou = shell::AbreConsulta(ds, QString::fromUtf8(ag::consultas::RazaoSocial),
                                           {{QStringLiteral("P0"), MaskEdit_Cnpj->value().trimmed()}})
                       && !ds.isEmpty();
    Edit_RazaoSocial->setText(achou ? ds.fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed() : QString());
}

// Reads the controls afresh on each call and keeps nothing. It leaves hoje unset; seleciona fills
// that in from its argument.
ag::Filtro TelaDeDataDeEntrega::filtro() const
{
    ag::Filtro f;
    f.tela = m_tela;
    f.filial = ComboBox_Filial->currentText();
    f.destino = ComboBox_Destino ? ComboBox_Destino->currentText() : QLatin1String(ag::Todas);
    // No check box means the date always applies; an unchecked one leaves f.inicio as ag::Filtro
    // creates it. The end date follows the same rule.
    if (!CheckBox_Inicio || CheckBox_Inicio->isChecked())
        f.inicio = DateTimePicker_Inicio->date();
    if (!CheckBox_Fim || CheckBox_Fim->isChecked())
        f.fim = DateTimePicker_Fim->date();
    f.ordem = ComboBox_Ordem->currentText();
    // A box without a selection has index -1, which is raised to 0 so that the cast gets the first
    // kind of client.
    f.cliente = static_cast<ag::TipoDeCliente>(std::max(0, ComboBox_Cliente->currentIndex()));
    f.cnpj = MaskEdit_Cnpj->value();
    f.baseCnpj = CheckBox_BaseCnpj->isChecked();
    f.naoEntregues = CheckBox_NaoEntregue && CheckBox_NaoEntregue->isChecked();
    return f;
}

// Runs the whole selection. The caller's packet is assigned only after the query has opened with
// at least one row, so every false return leaves linhas as it was.
bool TelaDeDataDeEntrega::seleciona(data::DataPacket &linhas, const QDate &hoje)
{
    ag::Filtro f = filtro();
    f.hoje = hoje;
    // Comes before the query, so a report by client with no client given costs no trip to the
    // server.
    if (ag::faltaCliente(f)) {
        ui::messageBox(QString::fromUtf8(ag::MensagemDoCliente), ui::applicationTitle());
        return false;
    }
    const ag::Selecao s = ag::selecao(f);
    // Done before the query opens, so the statement is on the clipboard even when opening it fails
    // or finds nothing.
    QApplication::clipboard()->setText(s.sql);
    data::ClientDataSet ds;
    ds.setObjectName(QStringLiteral("ClientDataSet_Movimento"));
    ds.setRemoteServer(m_licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ProgressBar_Progresso->setValue(0);
    if (!shell::AbreConsulta(ds, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Registros")))
        return false;
    if (ds.isEmpty()) {
        ui::messageBox(QString::fromUtf8(ag::MensagemVazia), ui::applicationTitle());
        return false;
    }
    linhas = ds.data();
    // Sorting works on the caller's packet after the query, so the layout receives the rows
    // already in the chosen order.
    ag::ordena(linhas, f.ordem);
    ProgressBar_Progresso->setMaximum(int(linhas.rows.size()));
    return true;
}

// Calls filtro() again, so the header shows the controls as they are now. The date is the
// workstation's, not the server's. The values are given by position and must follow the field
// order of ag::Cabecalho.
ag::Cabecalho TelaDeDataDeEntrega::cabecalho() const
{
    const ag::Filtro f = filtro();
    return {shell::Config().RazaoSocial, QDate::currentDate(), f.ordem, f.filial, f.destino,
            f.cliente == ag::TipoDeCliente::Todos ? QString() : Edit_RazaoSocial->text(), f.inicio, f.fim, f.naoEntregues};
}

TForm_RelatorioDeDataDeEntrega::TForm_RelatorioDeDataDeEntrega(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                               QWidget *parent)
    : TelaDeDataDeEntrega("Form_RelatorioDeDataDeEntrega", QString::fromUtf8("Relatório de Conhecimento Aguardando Entrega"),
                          ag::Tela::AguardandoEntrega, licenca, operacional, parent)
{
}

// Takes a plain function pointer, so a layout cannot carry state of its own; what it needs must
// come in the header or the list.
void TelaDeDataDeEntrega::imprimeRelatorio(void (*layout)(print::TextJob &, const ag::Cabecalho &, const QList<ag::Conhecimento> &))
{
    data::DataPacket linhas;
    if (!seleciona(linhas))
        return;
    const QList<ag::Conhecimento> l = ag::conhecimentos(linhas);
    const ag::Cabecalho c = cabecalho();
    // The window title is what tells the set-up which report this is, so each subclass's title
    // reaches it too. The lambda borrows local values and is valid only during this call.
    imprimeTexto(ag::configuracaoDoTexto(windowTitle()), [&](print::TextJob &job) { layout(job, c, l); });
}

void TForm_RelatorioDeDataDeEntrega::Imprimir() { imprimeRelatorio(ag::imprimeAguardando); }

TForm_RelatorioCtrcEntregue::TForm_RelatorioCtrcEntregue(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                         QWidget *parent)
    : TelaDeDataDeEntrega("Form_RelatorioCtrcEntregue", QString::fromUtf8("Relatório de Conhecimento com Data de Entregue"),
                          ag::Tela::Entregues, licenca, operacional, parent)
{
}

void TForm_RelatorioCtrcEntregue::Imprimir() { imprimeRelatorio(ag::imprimeEntregues); }

void registraTelasDeDataDeEntrega()
{
    // Both screens are registered under their class names and created with null brokers and no
    // parent.
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeDataDeEntrega"), [] { return new TForm_RelatorioDeDataDeEntrega; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioCtrcEntregue"), [] { return new TForm_RelatorioCtrcEntregue; });
}

} // namespace cv::delivery
