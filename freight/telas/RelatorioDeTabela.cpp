/*
 * Lets the user find a client's freight table or a general one and hands its key to the print
 * callback. Two datasets, one per mode, feed two grids that take turns being visible; m_geral
 * records the mode and decides which dataset Imprimir reads. Consultar switches the mode and loads
 * the general list, while Pesquisar fills the client list from the search panel. Imprimir takes
 * the current row of that dataset, so a search or a general listing has to come first.
 */
#include "freight/telas/RelatorioDeTabela.h"

#include "freight/telas/ImpressaoTabela.h"
#include "freight/telas/PesquisaDeTabelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::freight {

using data::ClientDataSet;

namespace {
// Gives an empty string for a closed or empty dataset. In an open one the field has to exist,
// because the result of fieldByName is used at once.
QString campoDoRelatorio(ClientDataSet *ds, const char *nome)
{
    return ds->active() && !ds->isEmpty() ? ds->fieldByName(QString::fromLatin1(nome))->asString().trimmed() : QString();
}
} // namespace

// Without a broker the application's shared commercial connection serves. Both datasets are set up
// here but stay closed: the general list is read by Consultar(true), the client list by Pesquisar.
TForm_RelatorioDeTabela::TForm_RelatorioDeTabela(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial)
{
    setObjectName(QStringLiteral("Form_RelatorioDeTabela"));
    setWindowTitle(QStringLiteral("Impressao de Tabela de Frete"));
    // Closing the window also deletes it, so it must live on the heap and a caller may not keep
    // using its pointer after close().
    setAttribute(Qt::WA_DeleteOnClose);
    imprimeTabela = [](const QString &t, const QString &r, const QString &f, const QString &n) { ImprimeTabelaDeFrete(t, r, f, n); };
    auto novo = [this](const char *nome) {
        auto *ds = new ClientDataSet(this);
        ds->setObjectName(QString::fromLatin1(nome));
        ds->setRemoteServer(m_comercial);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_Clientes = novo("ClientDataSet_Clientes");
    ClientDataSet_TabelaGeral = novo("ClientDataSet_TabelaGeral");
    ClientDataSet_TabelaGeral->setCommandText(QStringLiteral(
        "Select Tab.Tabela, Tab.TipoDeTabela, Tab.Cadastro, Tab.GrupoDeReajuste, Tab.TabelaValeParaBaseDeCnpj, Tab.Observacao1, "
        "Tab.Observacao2, Tab.Filial, Tab.ClienteNaoCadastrado, Vig.Vigencia, Vig.PeriodoInicial, Vig.PeriodoFinal From TABELADEFRETE "
        "Tab, TABELADEFRETEVIGENCIA Vig where Tab.Tabela=Vig.Tabela and TipoDeTabela= 'TABELA GERAL'"));

    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Consultar:")));
    m_cliente = new QRadioButton(QStringLiteral("Tabela de Cliente"));
    m_cliente->setObjectName(QStringLiteral("RadioButton_Cliente"));
    m_cliente->setChecked(true);
    m_tabelaGeral = new QRadioButton(QStringLiteral("Tabela Geral"));
    m_tabelaGeral->setObjectName(QStringLiteral("RadioButton_Geral"));
    h->addWidget(m_cliente);
    h->addWidget(m_tabelaGeral);
    h->addStretch();
    v->addLayout(h);
    // The signal is clicked and not toggled: the setChecked call inside Consultar doesn't emit
    // clicked, so the method isn't entered a second time.
    connect(m_cliente, &QRadioButton::clicked, this, [this] { Consultar(false); });
    connect(m_tabelaGeral, &QRadioButton::clicked, this, [this] { Consultar(true); });

    const PainelDePesquisa pesquisa = CriaPainelDePesquisa(
        {QStringLiteral("FANTASIA"), QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("CNPJ/CPF")}, QStringLiteral("CNPJ/CPF"), true);
    m_painel = pesquisa.painel;
    m_por = pesquisa.por;
    m_texto = pesquisa.texto;
    v->addWidget(m_painel);
    connect(pesquisa.pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(m_por->currentText(), m_texto->value()); });
    connect(m_por, &QComboBox::currentTextChanged, this, [this] { m_texto->setFocus(); });

    m_gradeClientes = shell::CriaGradeConsulta(this, ClientDataSet_Clientes,
                                               {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                                {QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 130, {}},
                                                {QStringLiteral("RazaoSocial"), QStringLiteral("RazaoSocial"), 260, {}},
                                                {QStringLiteral("Endereco"), QStringLiteral("Endereco"), 200, {}},
                                                {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 140, {}}},
                                               QStringLiteral("DBGrid_Clientes"));
    m_gradeGeral = CriaGradeDaTabelaGeral(this, ClientDataSet_TabelaGeral);
    // The general grid starts hidden to agree with m_geral being false and the client button being
    // checked above.
    m_gradeGeral->hide();
    v->addWidget(m_gradeClientes, 1);
    v->addWidget(m_gradeGeral, 1);
    auto *botoes = new QHBoxLayout;
    auto *imprimir = new QPushButton(QStringLiteral("&Imprimir"));
    imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    botoes->addStretch();
    botoes->addWidget(imprimir);
    botoes->addWidget(fechar);
    v->addLayout(botoes);
    connect(imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    resize(820, 520);
}

void TForm_RelatorioDeTabela::Consultar(bool tabelaGeral)
{
    m_geral = tabelaGeral;
    (tabelaGeral ? m_tabelaGeral : m_cliente)->setChecked(true);
    m_painel->setVisible(!tabelaGeral);
    m_gradeClientes->setVisible(!tabelaGeral);
    m_gradeGeral->setVisible(tabelaGeral);
    if (tabelaGeral) {
        // Closing first makes a return to the general mode read the list again instead of keeping
        // the rows of the previous visit.
        ClientDataSet_TabelaGeral->close();
        shell::AbreComEspera(*ClientDataSet_TabelaGeral, QStringLiteral("Aguarde! Pesquisando Tabela Geral"));
    }
}

void TForm_RelatorioDeTabela::Pesquisar(const QString &pesquisarPor, const QString &digitado)
{
    // Text that is neither of the two compared here counts as a search by RAZÃO SOCIAL, so a
    // renamed combo entry would fall there without an error.
    const PesquisaPor por = pesquisarPor == QLatin1String("CNPJ/CPF")   ? PesquisaPor::Cnpj
                            : pesquisarPor == QLatin1String("FANTASIA") ? PesquisaPor::Fantasia
                                                                        : PesquisaPor::RazaoSocial;
    // The first piece ends at "where " and the second opens with " and", so the condition that
    // goes between them must not be empty.
    PesquisaTabelasDeClientes(
        *ClientDataSet_Clientes, por, digitado,
        QStringLiteral("Select Cli.Cnpj, Cli.Filial,  Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero, Cli.Cidade, Cli.Uf, "
                       "Cli.Cep, Tab.TipoDeTabela, Vig.Vigencia, Vig.PeriodoInicial, Vig.PeriodoFinal From CLIENTE Cli, TABELADEFRETE Tab, "
                       "TABELADEFRETEVIGENCIA Vig where "),
        QStringLiteral(" and Tab.Tabela=Vig.Tabela"), QStringLiteral("Cliente não encontrado"));
}

void TForm_RelatorioDeTabela::Imprimir()
{
    // The dataset follows m_geral, which Consultar sets together with the visible grid, so what is
    // printed is the row the user sees selected.
    ClientDataSet *ds = m_geral ? ClientDataSet_TabelaGeral : ClientDataSet_Clientes;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(QStringLiteral("Você precisa consultar uma tabela antes de imprimi-la..."));
        return;
    }
    // A general table is identified by its own Tabela value. A client's table has the client's
    // Cnpj as its key, so the Cnpj of the search row is passed in the same position. Route and
    // bracket stay empty in both cases.
    if (m_geral)
        imprimeTabela(campoDoRelatorio(ds, "Tabela"), QString(), QString(), QStringLiteral("TABELA GERAL"));
    else
        imprimeTabela(campoDoRelatorio(ds, "Cnpj"), QString(), QString(), campoDoRelatorio(ds, "RazaoSocial"));
}

void TForm_RelatorioDeTabela::keyPressEvent(QKeyEvent *event)
{
    // Escape ends the window and, through WA_DeleteOnClose, the object; the return keeps the event
    // from reaching the base class afterwards.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace cv::freight
