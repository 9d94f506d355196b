#include "shell/ClienteBasicoConsulta.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

namespace {
const QString MascaraCnpj = QStringLiteral("99.999.999/9999-99;1;_");
const QString MascaraCpf = QStringLiteral("999.999.999-99;1;_");
const QString Selecao = QStringLiteral(
    "Select SiglaDoCliente,Cnpj, Inscricao, Cadastro, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, "
    "Cidade, Uf, Cep, ClassificacaoFiscal, TipoDeSetor, CodigoDaCidade,CodigoDoSetor From CLIENTE ");
} // namespace

TForm_ClienteBasicoConsulta::TForm_ClienteBasicoConsulta(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ClienteBasicoConsulta"));
    setWindowTitle(QStringLiteral("Consulta de Clientes"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, false);

    ClientDataSet_Cliente = new data::ClientDataSet(this);
    ClientDataSet_Cliente->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Cliente->setProviderName(QStringLiteral("DataSetProvider_ClienteLicenca"));
    ClientDataSet_Contato = new data::ClientDataSet(this);
    ClientDataSet_Classificacao = new data::ClientDataSet(this);
    ClientDataSet_Classificacao->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Classificacao->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Classificacao->setCommandText(QStringLiteral("Select * From CLASSIFICACAOFISCAL"));
    try {
        ClientDataSet_Classificacao->open();
    } catch (const std::exception &) {
        // without the classifications the client's code is shown alone
    }

    auto *raiz = new QVBoxLayout(this);
    PageControl_Cliente = new QTabWidget(this);
    raiz->addWidget(PageControl_Cliente);

    TabSheet_Cadastro = new QWidget;
    PageControl_Cliente->addTab(TabSheet_Cadastro, QStringLiteral("Cliente"));
    auto *cad = new QVBoxLayout(TabSheet_Cadastro);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Consultar por:")));
    ComboBox_Pesquisar = new QComboBox;
    ComboBox_Pesquisar->addItems({QStringLiteral("CNPJ"), QStringLiteral("FANTASIA"), QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("SIGLA")});
    linha->addWidget(ComboBox_Pesquisar);
    MaskEdit_Pesquisar = new ui::MaskEdit;
    MaskEdit_Pesquisar->setUpperCase(true);
    MaskEdit_Pesquisar->setMinimumWidth(260);
    linha->addWidget(MaskEdit_Pesquisar, 1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    linha->addWidget(Button_Pesquisar);
    CheckBox_Incremental = new QCheckBox(QStringLiteral("Pesquisa incremental"));
    CheckBox_Incremental->setChecked(true);
    linha->addWidget(CheckBox_Incremental);
    cad->addLayout(linha);
    cad->addWidget(montaCampos());
    cad->addWidget(new QLabel(QStringLiteral("Clientes encontrados da pesquisa")));
    DBGrid_Clientes = CriaGradeConsulta(TabSheet_Cadastro, ClientDataSet_Cliente,
                                        {{QStringLiteral("Cnpj"), {}, 130, {}},
                                         {QStringLiteral("Fantasia"), QStringLiteral("Nome Fantasia"), 180, {}},
                                         {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 260, {}},
                                         {QStringLiteral("Cidade"), {}, 140, {}},
                                         {QStringLiteral("Uf"), {}, 30, {}}},
                                        QStringLiteral("DBGrid_Clientes"));
    cad->addWidget(DBGrid_Clientes, 1);
    auto *rodape = new QHBoxLayout;
    Label_Quantidade = new QLabel;
    rodape->addWidget(Label_Quantidade);
    rodape->addStretch();
    Button_OK = new QPushButton(QStringLiteral("OK"));
    Button_Cancelar = new QPushButton(QStringLiteral("Cancelar"));
    rodape->addWidget(Button_OK);
    rodape->addWidget(Button_Cancelar);
    cad->addLayout(rodape);

    TabSheet_Contatos = new QWidget;
    PageControl_Cliente->addTab(TabSheet_Contatos, QStringLiteral("Contatos"));
    auto *con = new QVBoxLayout(TabSheet_Contatos);
    DBGrid_Contatos = CriaGradeConsulta(TabSheet_Contatos, ClientDataSet_Contato,
                                        {{QStringLiteral("TipoDeContato"), QStringLiteral("Tipo de Contato"), 170, {}},
                                         {QStringLiteral("Contato"), {}, 220, {}},
                                         {QStringLiteral("Nome"), {}, 200, {}},
                                         {QStringLiteral("Data"), {}, 90, {}}},
                                        QStringLiteral("DBGrid_Contatos"));
    con->addWidget(DBGrid_Contatos);

    connect(ComboBox_Pesquisar, &QComboBox::currentIndexChanged, this, [this] { ComboBox_PesquisarChange(); });
    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisa(); });
    connect(MaskEdit_Pesquisar, &QLineEdit::editingFinished, this, [this] {
        if (!MascaraCnpjVazia(MaskEdit_Pesquisar->value()))
            Button_Pesquisar->setFocus();
    });
    connect(Button_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ClientDataSet_Cliente, &data::ClientDataSet::scrolled, this, [this] { mostraClassificacao(); });
    InstalaTeclasDeConsulta(this, ClientDataSet_Cliente, Qt::Key_F9, Qt::Key_F10);
    ComboBox_PesquisarChange();
    resize(820, 560);
}

TForm_ClienteBasicoConsulta::~TForm_ClienteBasicoConsulta() = default;

QWidget *TForm_ClienteBasicoConsulta::montaCampos()
{
    auto *caixa = new QWidget;
    auto *form = new QFormLayout(caixa);
    form->setContentsMargins(0, 0, 0, 0);
    auto campo = [this](const char *nome) {
        auto *e = new ui::DBEdit;
        e->setReadOnly(true);
        e->setDataField(ClientDataSet_Cliente, QString::fromLatin1(nome));
        e->setObjectName(QStringLiteral("DBEdit_") + QString::fromLatin1(nome));
        return e;
    };
    DBEdit_Cnpj = campo("Cnpj");
    DBEdit_Fantasia = campo("Fantasia");
    DBEdit_RazaoSocial = campo("RazaoSocial");
    DBEdit_Sigla = campo("SiglaDoCliente");
    auto *l1 = new QHBoxLayout;
    l1->addWidget(DBEdit_Cnpj);
    l1->addWidget(new QLabel(QStringLiteral("Inscrição")));
    l1->addWidget(campo("Inscricao"));
    l1->addWidget(new QLabel(QStringLiteral("Sigla")));
    l1->addWidget(DBEdit_Sigla);
    form->addRow(QStringLiteral("CNPJ/CPF"), l1);
    form->addRow(QStringLiteral("Fantasia"), DBEdit_Fantasia);
    form->addRow(QStringLiteral("Razão Social"), DBEdit_RazaoSocial);
    auto *l2 = new QHBoxLayout;
    l2->addWidget(campo("TipoDeEndereco"), 1);
    l2->addWidget(campo("Endereco"), 3);
    l2->addWidget(campo("Numero"), 1);
    form->addRow(QStringLiteral("Endereço"), l2);
    auto *l3 = new QHBoxLayout;
    l3->addWidget(campo("Bairro"), 2);
    l3->addWidget(campo("Cidade"), 2);
    l3->addWidget(campo("Uf"));
    l3->addWidget(campo("Cep"));
    form->addRow(QStringLiteral("Bairro/Cidade"), l3);
    Label_Classificacao = new QLabel;
    form->addRow(QStringLiteral("Classificação Fiscal"), Label_Classificacao);
    return caixa;
}

void TForm_ClienteBasicoConsulta::mostraClassificacao()
{
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty()) {
        Label_Classificacao->clear();
        return;
    }
    const QString codigo = ClientDataSet_Cliente->fieldByName(QStringLiteral("ClassificacaoFiscal"))->asString().trimmed();
    QString descricao;
    if (ClientDataSet_Classificacao->active())
        descricao = ClientDataSet_Classificacao->lookup(QStringLiteral("ClassificaoFiscal"), codigo, QStringLiteral("Descricao")).toString();
    Label_Classificacao->setText(descricao.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + descricao);
}

void TForm_ClienteBasicoConsulta::ComboBox_PesquisarChange()
{
    const int tipo = ComboBox_Pesquisar->currentIndex();
    const QList<ui::DBEdit *> edits = {DBEdit_Cnpj, DBEdit_Fantasia, DBEdit_RazaoSocial, DBEdit_Sigla};
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setStyleSheet(i == tipo ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
    MaskEdit_Pesquisar->setEditMask(tipo == 0 ? MascaraCnpj : QString());
    MaskEdit_Pesquisar->setValue(QString());
}

void TForm_ClienteBasicoConsulta::Ativa(const QString &TipoDePesquisa, const QString &TextoInicial, const QString &Titulo)
{
    PageControl_Cliente->setCurrentIndex(0);
    setWindowTitle(Titulo.isEmpty() ? QStringLiteral("Consulta de Clientes") : Titulo);
    const QString tipo = TipoDePesquisa.trimmed().toUpper();
    int indice = 1;
    if (tipo == u"CNPJ")
        indice = 0;
    else if (tipo == u"RAZÃO SOCIAL")
        indice = 2;
    if (ComboBox_Pesquisar->currentIndex() == indice)
        ComboBox_PesquisarChange();
    else
        ComboBox_Pesquisar->setCurrentIndex(indice);
    MaskEdit_Pesquisar->setValue(TextoInicial);
    Pesquisa();
    MaskEdit_Pesquisar->setFocus();
}

void TForm_ClienteBasicoConsulta::Pesquisa()
{
    QString texto = MaskEdit_Pesquisar->value();
    if (MascaraCnpjVazia(texto))
        return;
    const int tipo = ComboBox_Pesquisar->currentIndex();
    if (tipo == 0) {
        const QString cpf = CpfDoTextoDoCnpj(texto);
        if (cpf != texto) {
            MaskEdit_Pesquisar->setEditMask(MascaraCpf);
            MaskEdit_Pesquisar->setValue(cpf);
            texto = cpf;
        }
    }
    texto = texto.trimmed();
    const bool incremental = CheckBox_Incremental->isChecked();
    const QString padrao = incremental ? u'%' + EscapaLike(texto) + u'%' : EscapaLike(texto) + u'%';
    QString condicao;
    QVariant valor;
    switch (tipo) {
    case 0:
        condicao = incremental ? QStringLiteral("where Cnpj Like :Cnpj") + QLatin1String(ClausulaEscape) : QStringLiteral("where Cnpj = :Cnpj");
        valor = incremental ? padrao : texto;
        break;
    case 1:
        condicao = QStringLiteral("where Fantasia Like :Fantaia") + QLatin1String(ClausulaEscape);
        valor = padrao;
        break;
    case 2:
        condicao = QStringLiteral("where RazaoSocial Like :RazaoSocial") + QLatin1String(ClausulaEscape);
        valor = padrao;
        break;
    default:
        condicao = QStringLiteral("where SiglaDoCliente Like :Sigla") + QLatin1String(ClausulaEscape);
        valor = padrao;
        break;
    }
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->params().clear();
    ClientDataSet_Cliente->setCommandText(Selecao + condicao + QStringLiteral(" Order By RazaoSocial "));
    ClientDataSet_Cliente->params().first().value = valor;
    if (!AbreComEspera(*ClientDataSet_Cliente, QString())) {
        Label_Quantidade->clear();
        if (ClientDataSet_Cliente->active())
            ui::showMessage(QStringLiteral("Cliente não Encontrado"));
        MaskEdit_Pesquisar->setEditMask(tipo == 0 ? MascaraCnpj : QString());
        MaskEdit_Pesquisar->setValue(QString());
        MaskEdit_Pesquisar->setFocus();
        return;
    }
    if (!ClientDataSet_Contato->active())
        ClientDataSet_Contato->setDataSetField(ClientDataSet_Cliente, QStringLiteral("SQLDataSet_Contato"));
    mostraClassificacao();
    Label_Quantidade->setText(QStringLiteral("%1 Cliente(s) encontrado(s)").arg(ClientDataSet_Cliente->recordCount()));
    Button_OK->setFocus();
}

QString TForm_ClienteBasicoConsulta::CnpjEscolhido() const
{
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty())
        return {};
    return ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString();
}

QString ConsultaClienteBasica(const QString &TipoDePesquisa, const QString &TextoInicial, const QString &Titulo)
{
    TForm_ClienteBasicoConsulta dlg;
    dlg.Ativa(TipoDePesquisa, TextoInicial, Titulo);
    if (ui::runModal(dlg) != QDialog::Accepted)
        return {};
    return dlg.CnpjEscolhido();
}

} // namespace cv::shell
