/*
 * Applies one set of nineteen percentages to freight tables picked from a working list, one remote
 * call per table. Escolhe sets the mode and empties both lists. Pesquisar or PesquisarGrupo then
 * fills the client list, while the general mode opens its own list at once. RetiraDaLista can drop
 * rows before Reajustar turns the list into keys, asks for confirmation and sends them. m_escolha
 * is the shared state: it decides which dataset is read, which column is the key and whether one
 * row or the whole list goes out. showEvent must run first, as it loads the groups and the server
 * date that goes with each call.
 */
#include "freight/telas/ReajusteDeTabelas.h"

#include "freight/telas/ItensDaConsulta.h"
#include "freight/telas/PesquisaDeTabelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::freight {

using data::ClientDataSet;

namespace {

// The percentage fields in the order of the method's arguments 4 to 22.
const char *const kRotulos[19] = {"Valor (Frete Peso)", "Valor Mínimo", "Valor Excedente", "Frete Valor Até", "Frete Valor Acima",
                                  "Valor da Nota", "Frete Valor Mínimo", "Despacho", "Pedagio até", "Pedagio acima", "Gris",
                                  "Gris mínimo", "Cat", "Seguro", "Outros", "Valor por nota fiscal", "Taxa de Coleta",
                                  "Taxa de Entrega", "Valor mínimo do frete"};

// Ends at the open "where " because PesquisaTabelasDeClientes appends the conditions itself. The
// aliases Cli and Tab must stay, since those conditions are written against them.
const char *const kClientes =
    "Select Cli.Cnpj, Cli.Filial, Cli.RazaoSocial, Cli.Endereco, Cli.Numero, Cli.Cidade, Cli.Uf From CLIENTE Cli, TABELADEFRETE Tab where ";

// Reads the current row, and gives an empty string when the dataset is closed or has no rows, so
// titles and questions can be built without a check of their own.
QString campoDoReajuste(ClientDataSet *ds, const char *nome)
{
    return ds->active() && !ds->isEmpty() ? ds->fieldByName(QString::fromLatin1(nome))->asString().trimmed() : QString();
}

} // namespace

// Either broker may be null, and the application's shared connection then takes its place. The
// commercial one serves the lists and the readjustment; the licence one is used just to ask the
// server's date.
TForm_ReajusteDeTabelas::TForm_ReajusteDeTabelas(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent),
      m_comercial(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_ReajusteDeTabelas"));
    setWindowTitle(QStringLiteral("Reajuste de Tabelas"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Both lists are children of the form and are freed with it. They share the general provider,
    // so what they return depends on the command text alone.
    auto novo = [this](const char *nome) {
        auto *ds = new ClientDataSet(this);
        ds->setObjectName(QString::fromLatin1(nome));
        ds->setRemoteServer(m_comercial);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_Clientes = novo("ClientDataSet_Clientes");
    ClientDataSet_TabelaGeral = novo("ClientDataSet_TabelaGeral");
    // The text is set once and never changes, so Escolhe just opens and closes this dataset.
    ClientDataSet_TabelaGeral->setCommandText(QStringLiteral("Select * From TABELADEFRETE where TipoDeTabela= 'TABELA GERAL'"));

    auto *v = new QVBoxLayout(this);
    PageControl = new QTabWidget;
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl);

    auto *tabelas = new QWidget;
    PageControl->addTab(tabelas, QStringLiteral("   Tabelas"));
    auto *tv = new QVBoxLayout(tabelas);
    auto *escolhas = new QHBoxLayout;
    escolhas->addWidget(new QLabel(QStringLiteral("Reajustar")));
    const char *textos[3] = {"Tabela de Clientes", "Tabela de Clientes por grupo de reajuste", "Tabela Geral"};
    for (int i = 0; i < 3; ++i) {
        m_radio[i] = new QRadioButton(QString::fromUtf8(textos[i]));
        m_radio[i]->setObjectName(QStringLiteral("RadioButton_%1").arg(i));
        escolhas->addWidget(m_radio[i]);
        // Connected to clicked and not to toggled: Escolhe calls setChecked itself, which emits
        // toggled but not clicked, so a choice made from code does not call Escolhe again.
        connect(m_radio[i], &QRadioButton::clicked, this, [this, i] { Escolhe(Escolha(i)); });
    }
    m_radio[0]->setChecked(true);
    escolhas->addStretch();
    tv->addLayout(escolhas);

    const PainelDePesquisa pesquisa =
        CriaPainelDePesquisa({QStringLiteral("Fantasia"), QStringLiteral("Razão social"), QStringLiteral("Cnpj")}, QStringLiteral("Cnpj"));
    m_painelPesquisa = pesquisa.painel;
    m_pesquisarPor = pesquisa.por;
    m_texto = pesquisa.texto;
    tv->addWidget(m_painelPesquisa);
    // The kind and the text are read when the button is clicked, so the search uses what the panel
    // holds at that moment.
    connect(pesquisa.pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(m_pesquisarPor->currentText(), m_texto->value()); });

    m_painelGrupo = new QWidget;
    auto *hg = new QHBoxLayout(m_painelGrupo);
    hg->setContentsMargins(0, 0, 0, 0);
    hg->addWidget(new QLabel(QStringLiteral("Grupo")));
    ComboBox_Grupo = new QComboBox;
    ComboBox_Grupo->setObjectName(QStringLiteral("ComboBox_Grupo"));
    hg->addWidget(ComboBox_Grupo, 1);
    auto *pesquisarGrupo = new QPushButton(QStringLiteral("Pesquisar"));
    pesquisarGrupo->setObjectName(QStringLiteral("BitBtn_PesquisarGrupo"));
    hg->addWidget(pesquisarGrupo);
    m_painelGrupo->hide();
    tv->addWidget(m_painelGrupo);
    connect(pesquisarGrupo, &QPushButton::clicked, this, [this] { PesquisarGrupo(); });

    m_gradeClientes = shell::CriaGradeConsulta(tabelas, ClientDataSet_Clientes,
                                               {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 130, {}},
                                                {QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                                {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 280, {}},
                                                {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 150, {}},
                                                {QStringLiteral("Uf"), QStringLiteral("Uf"), 30, {}}},
                                               QStringLiteral("DBGrid_Clientes"));
    // Both grids sit in the same layout with the same stretch. Escolhe shows one and hides the
    // other, so the visible one takes the whole space.
    m_gradeGeral = CriaGradeDaTabelaGeral(tabelas, ClientDataSet_TabelaGeral);
    m_gradeGeral->hide();
    tv->addWidget(m_gradeClientes, 1);
    tv->addWidget(m_gradeGeral, 1);
    CheckBox_TodosOsClientes = new QCheckBox(QStringLiteral("Reajustar todos os Clientes"));
    CheckBox_TodosOsClientes->setObjectName(QStringLiteral("CheckBox_TodosOsClientes"));
    tv->addWidget(CheckBox_TodosOsClientes);
    m_aviso = new QLabel(QStringLiteral("OBS: Antes de aplicar qualquer reajuste que vá afetar a tabela de todos os clientes é importante "
                                        "solicitar uma\ncópia de segurança da base de dados junto a Vantorel."));
    m_aviso->setObjectName(QStringLiteral("Label_Aviso"));
    m_aviso->setStyleSheet(QStringLiteral("color: red"));
    m_aviso->hide();
    tv->addWidget(m_aviso);
    // The warning follows the tick box, appearing only while all clients are selected for the
    // readjustment.
    connect(CheckBox_TodosOsClientes, &QCheckBox::toggled, m_aviso, &QWidget::setVisible);

    auto *reajuste = new QWidget;
    PageControl->addTab(reajuste, QStringLiteral("%  Reajuste   "));
    auto *rv = new QVBoxLayout(reajuste);
    m_titulo = new QLabel;
    m_titulo->setObjectName(QStringLiteral("Panel_Titulo"));
    m_titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    rv->addWidget(m_titulo);
    auto *grade = new QGridLayout;
    for (int i = 0; i < 19; ++i) {
        m_percentuais[size_t(i)] = new QLineEdit(QStringLiteral("0"));
        m_percentuais[size_t(i)]->setObjectName(QStringLiteral("Edit_Percentual%1").arg(i));
        m_percentuais[size_t(i)]->setAlignment(Qt::AlignRight);
        // a number of percent with a comma or a dot for the decimals; nothing else can be typed
        m_percentuais[size_t(i)]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,9}([,.][0-9]{0,4})?")), m_percentuais[size_t(i)]));
        // Ten fields to a column, each taking a label cell and an edit cell. Index 12 gives row 2
        // and columns 2 and 3; index 9 gives row 9 and columns 0 and 1.
        grade->addWidget(new QLabel(QString::fromUtf8(kRotulos[i])), i % 10, (i / 10) * 2);
        grade->addWidget(m_percentuais[size_t(i)], i % 10, (i / 10) * 2 + 1);
    }
    rv->addLayout(grade);
    rv->addStretch();
    // The title is taken from the current row each time the tab changes, so the percentages page
    // names the table or client selected on the first page. With no row it becomes blank.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        m_titulo->setText(m_escolha == Escolha::Geral ? campoDoReajuste(ClientDataSet_TabelaGeral, "Tabela")
                                                      : campoDoReajuste(ClientDataSet_Clientes, "RazaoSocial"));
    });

    auto *botoes = new QHBoxLayout;
    auto *reajustar = new QPushButton(QStringLiteral("   Reajustar Tabela     "));
    reajustar->setObjectName(QStringLiteral("BitBtn_Reajustar"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    botoes->addStretch();
    botoes->addWidget(reajustar);
    botoes->addWidget(fechar);
    v->addLayout(botoes);
    connect(reajustar, &QPushButton::clicked, this, [this] { Reajustar(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    resize(820, 560);
}

// Qt sends a show event each time the form reappears, and m_aberta limits the loading to the
// first. Without it, showing the form again would refill the groups and throw away the list
// through Escolhe.
void TForm_ReajusteDeTabelas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_aberta)
        return;
    m_aberta = true;
    ComboBox_Grupo->clear();
    // Both remote reads share one try: an error is shown and the form still opens. An error in the
    // groups query also skips the date request.
    try {
        ComboBox_Grupo->addItems(ItensDaConsulta(*m_comercial, QStringLiteral("Select * from TABELADEFRETEGRUPODEREAJUSTE"), {}, 2, u' '));
        m_data = m_licenca->connection()->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    PageControl->setCurrentIndex(0);
    // Comes last because it brings the panels, grids and tick box into line with the starting
    // mode, whatever the constructor left visible.
    Escolhe(Escolha::Clientes);
}

// Switches the mode and starts it with nothing selected. Both datasets are closed even when the
// same mode is chosen again, so rows found under one mode can never be readjusted under another.
void TForm_ReajusteDeTabelas::Escolhe(Escolha e)
{
    m_escolha = e;
    m_radio[int(e)]->setChecked(true);
    ClientDataSet_Clientes->close();
    ClientDataSet_TabelaGeral->close();
    // The tick is cleared on each change, so "all clients" has to be asked for again after every
    // switch.
    CheckBox_TodosOsClientes->setChecked(false);
    CheckBox_TodosOsClientes->setVisible(e != Escolha::Geral);
    m_aviso->hide();
    m_painelPesquisa->setVisible(e == Escolha::Clientes);
    m_painelGrupo->setVisible(e == Escolha::Grupo);
    m_gradeClientes->setVisible(e != Escolha::Geral);
    m_gradeGeral->setVisible(e == Escolha::Geral);
    // The general mode has no search panel, so its list is opened here. In the other two modes the
    // list stays closed until a search is run.
    if (e == Escolha::Geral)
        shell::AbreComEspera(*ClientDataSet_TabelaGeral, QStringLiteral("Aguarde! Pesquisando Tabela Geral"));
}

// The kind arrives as the text shown in the list. Anything other than "Cnpj" or "Fantasia" counts
// as a company name search, so a renamed item would silently end up there.
void TForm_ReajusteDeTabelas::Pesquisar(const QString &pesquisarPor, const QString &digitado)
{
    const PesquisaPor por = pesquisarPor == QLatin1String("Cnpj")       ? PesquisaPor::Cnpj
                            : pesquisarPor == QLatin1String("Fantasia") ? PesquisaPor::Fantasia
                                                                        : PesquisaPor::RazaoSocial;
    PesquisaTabelasDeClientes(*ClientDataSet_Clientes, por, digitado, QString::fromUtf8(kClientes), QString(),
                              QStringLiteral("Cliente não Cadastrado"));
}

// Fills the same dataset as the client search, so it is closed and its parameters cleared before
// the new command text and P0 are set.
void TForm_ReajusteDeTabelas::PesquisarGrupo()
{
    ClientDataSet *ds = ClientDataSet_Clientes;
    ds->close();
    ds->params().clear();
    ds->setCommandText(QStringLiteral("Select Cli.Cnpj, Cli.Filial, Cli.RazaoSocial, Cli.Endereco, Cli.Numero, Cli.Cidade, Cli.Uf From "
                                      "TABELADEFRETE Tab, CLIENTE Cli where Tab.GrupoDeReajuste =:P0 and Tab.Tabela=Cli.Cnpj "));
    // Only the first three characters of the chosen item are sent as the group key: an item "012
    // NORTE" searches for "012". The items loaded in showEvent must therefore begin with the key.
    ds->setParam(QStringLiteral("P0"), ComboBox_Grupo->currentText().left(3));
    shell::AbreComEspera(*ds, QStringLiteral("Aguarde! Pesquisando Tabela de Clientes"));
}

// The one place that maps the mode to its dataset. RetiraDaLista and tabelasEscolhidas both go
// through it, so the row removed and the rows sent come from the same list.
ClientDataSet *TForm_ReajusteDeTabelas::listaAtual() const
{
    return m_escolha == Escolha::Geral ? ClientDataSet_TabelaGeral : ClientDataSet_Clientes;
}

// Narrows what a group or "all clients" run will touch, because tabelasEscolhidas reads the rows
// left here. Taking one client out of a group of five leaves four calls for Reajustar.
void TForm_ReajusteDeTabelas::RetiraDaLista()
{
    ClientDataSet *ds = listaAtual();
    if (!ds->active() || ds->isEmpty())
        return;
    if (!ui::askYesNo(m_escolha == Escolha::Geral ? QStringLiteral("Não Reajustar esta Tabela?") : QStringLiteral("Não Reajustar este Cliente?")))
        return;
    ds->remove();
    ds->mergeChangeLog();   // a working list: nothing goes to the server
}

double percentualDigitado(const QString &texto)
{
    const QString t = texto.trimmed();
    // The validator accepts a lone minus sign while a number is being typed, so it can still be in
    // the field when the value is read. It counts as zero, like an empty field.
    if (t.isEmpty() || t == u'-')
        return 0;
    // the validator lets one separator through: a comma or a dot, both meaning the decimals
    QString v = t;
    // Both separators are brought to the comma before parsing: "10.5" becomes "10,5" and gives
    // 10.5. Text that still does not parse gives 0.
    v.replace(u'.', u',');
    return text::parseNumber(v).value_or(0.0);
}

// indice runs from 0 to 18 in the order of kRotulos, and the array access does not check it. Index
// 2, for example, is "Valor Excedente".
void TForm_ReajusteDeTabelas::definePercentual(int indice, double valor)
{
    m_percentuais[size_t(indice)]->setText(text::floatToStr(valor));
}

// The whole list for "all clients" and for a group (the question names the group); the
// current row otherwise.
QStringList TForm_ReajusteDeTabelas::tabelasEscolhidas() const
{
    ClientDataSet *ds = listaAtual();
    QStringList out;
    if (!ds->active() || ds->isEmpty())
        return out;
    // The general list is keyed by the table's own name, while a client's table is keyed by the
    // client's CNPJ, the same match the group query makes with Tab.Tabela=Cli.Cnpj.
    const char *chave = m_escolha == Escolha::Geral ? "Tabela" : "Cnpj";
    if (m_escolha == Escolha::Geral || (m_escolha == Escolha::Clientes && !CheckBox_TodosOsClientes->isChecked())) {
        out << campoDoReajuste(ds, chave);
        return out;
    }
    // Rows are read by index, without moving the current record, so the selection in the grid
    // stays where it was and the question in Reajustar still names the right client.
    for (int i = 0; i < ds->recordCount(); ++i)
        out << ds->valueAt(i, ds->fieldByName(QString::fromLatin1(chave))).toString().trimmed();
    return out;
}

// Gives 0 without calling the server when there is nothing to send or the user declines. Otherwise
// it gives the number of calls that succeeded.
int TForm_ReajusteDeTabelas::Reajustar()
{
    const QStringList tabelas = tabelasEscolhidas();
    if (tabelas.isEmpty())
        return 0;
    QString pergunta;
    switch (m_escolha) {
    case Escolha::Clientes:
        pergunta = QStringLiteral("Deseja Reajustar a tabela do cliente ") + campoDoReajuste(ClientDataSet_Clientes, "RazaoSocial") + u'?';
        break;
    case Escolha::Grupo: pergunta = QStringLiteral("Deseja Reajustar o grupo ") + ComboBox_Grupo->currentText().trimmed() + u'?'; break;
    case Escolha::Geral: pergunta = QStringLiteral("Deseja Reajustar a Tabela Geral?"); break;
    }
    if (!ui::askYesNo(pergunta))
        return 0;
    // The percentages are read once, before the loop, so every table in the run gets the same
    // nineteen values.
    remote::Args base;
    for (int i = 0; i < 19; ++i)
        base << percentualDigitado(m_percentuais[size_t(i)]->text());
    shell::MostraProcessa(QStringLiteral("Agaurde...Reajustando Tabela de Frete!"));
    int feitas = 0;
    for (const QString &tabela : tabelas) {
        // Passed by reference, so the call may write to it. Declaring it inside the loop makes
        // each table start from "NAO" and not from what an earlier call left there.
        QString novaVigencia = QStringLiteral("NAO");
        remote::Args args{tabela, remote::Arg::ref(novaVigencia), shell::Config().Login};
        // The order is fixed by the remote method: table, reference and login are arguments 1 to
        // 3, the nineteen percentages 4 to 22 and the server date 23. A percentage added or
        // removed would shift the date.
        args << base << m_data;
        try {
            m_comercial->connection()->appServer().call(QStringLiteral("ReajustarTabelaDeFrete"), args);
        } catch (const data::RemoteError &e) {
            // Each table is its own transaction: the ones before stay raised. The run ends with
            // the server's error; the wait window stays until the next one closes it.
            ui::showMessage(e.message());
            return feitas;
        }
        // Counted only after the call has returned, so an error on the third of five tables ends
        // the run with 2.
        ++feitas;
    }
    shell::FechaProcessa();
    ui::showMessage(QStringLiteral("Tabela reajustada com Sucesso..."));
    return feitas;
}

// Receives only the keys the focused widget leaves unused. Delete inside a percentage field
// therefore edits its text and does not remove a row from the list.
void TForm_ReajusteDeTabelas::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Closing also destroys the form, because WA_DeleteOnClose is set in the constructor, so
        // no member may be used after this.
        close();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        RetiraDaLista();
        return;
    }
    if (event->key() == Qt::Key_K && (event->modifiers() & Qt::ControlModifier)) {
        // The capture hook is optional. Without one, Ctrl+K does nothing but is still consumed
        // here.
        if (auto &hooks = ui::screenHooks(); hooks.capture)
            hooks.capture(this, windowTitle());
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace cv::freight
