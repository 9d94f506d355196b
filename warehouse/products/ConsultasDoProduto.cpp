#include "warehouse/products/ConsultasDoProduto.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "warehouse/Consultas.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::warehouse {

using data::ClientDataSet;

namespace {

QString textoDaConsulta(const char *t) { return QString::fromUtf8(t); }
remote::ConnectionBroker *g_brokerDaConsulta = nullptr;
QPointer<TForm_ProdutoBasicoConsulta> g_produtoBasico;

QList<data::Param> parametros(const QList<QVariant> &valores)
{
    QList<data::Param> p;
    for (int i = 0; i < valores.size(); ++i)
        p << data::Param{QStringLiteral("P%1").arg(i), valores[i], data::FieldType::String};
    return p;
}

} // namespace

ConsultaDeProdutos::ConsultaDeProdutos(remote::ConnectionBroker *logistica, const QStringList &porOnde, QWidget *parent)
    : QDialog(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    ClientDataSet_Produto = registers::novoDataSet(this, "ClientDataSet_Produto", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    auto *l = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Consultar Por"), this));
    ComboBox_ConsultarPor = new QComboBox(this);
    ComboBox_ConsultarPor->setObjectName(QStringLiteral("ComboBox_ConsultarPor"));
    ComboBox_ConsultarPor->addItems(porOnde);
    linha->addWidget(ComboBox_ConsultarPor);
    Edit_Consulta = new QLineEdit(this);
    Edit_Consulta->setObjectName(QStringLiteral("Edit_Consulta"));
    connect(Edit_Consulta, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = Edit_Consulta->cursorPosition();
        Edit_Consulta->setText(t.toUpper());
        Edit_Consulta->setCursorPosition(pos);
    });
    connect(Edit_Consulta, &QLineEdit::editingFinished, this, [this] {
        if (!Edit_Consulta->text().trimmed().isEmpty())
            pesquisar();
    });
    connect(ComboBox_ConsultarPor, &QComboBox::activated, Edit_Consulta, &QLineEdit::clear);
    linha->addWidget(Edit_Consulta, 1);
    l->addLayout(linha);
    DBGrid_Produto = shell::CriaGradeConsulta(this, ClientDataSet_Produto, {}, QStringLiteral("DBGrid_Produto"));
    connect(DBGrid_Produto, &QTableView::doubleClicked, this, [this] {
        if (BitBtn_Ok->isEnabled())
            accept();
    });
    l->addWidget(DBGrid_Produto);
    QPushButton *cancela = nullptr;
    l->addLayout(shell::LinhaOkCancelar(this, BitBtn_Ok, cancela));
    resize(760, 420);
}

void ConsultaDeProdutos::abre(const QString &sql, const QList<QVariant> &valores, const QString &semLinhas)
{
    if (!shell::AbreConsulta(*ClientDataSet_Produto, sql, parametros(valores), QStringLiteral("Aguarde! Pesquisando Produtos")))
        return;
    BitBtn_Ok->setEnabled(!ClientDataSet_Produto->isEmpty());
    if (ClientDataSet_Produto->isEmpty()) {
        ui::showMessage(semLinhas);
        Edit_Consulta->setFocus();
    } else if (ClientDataSet_Produto->recordCount() == 1) {
        BitBtn_Ok->setFocus();
    } else {
        DBGrid_Produto->setFocus();
    }
}

TForm_ConsultaProdutoKit::TForm_ConsultaProdutoKit(remote::ConnectionBroker *logistica, QWidget *parent)
    : ConsultaDeProdutos(logistica, {textoDaConsulta("DESCRIÇÃO"), textoDaConsulta("CÓD PRODUTO"), textoDaConsulta("CÓD CLIENTE")}, parent)
{
    setObjectName(QStringLiteral("Form_ConsultaProdutoKit"));
    setWindowTitle(QStringLiteral("Consulta de Produto"));
}

void TForm_ConsultaProdutoKit::pesquisar()
{
    QString texto = Edit_Consulta->text().trimmed();
    QList<QVariant> v{QStringLiteral("%"), QStringLiteral("%"), QStringLiteral("%")};
    const int por = ComboBox_ConsultarPor->currentIndex();
    if (por == 0) {
        v[0] = shell::EscapaLike(texto) + u'%';
    } else if (por == 1) {
        try {
            texto = shell::IncrementaComZeros(texto, 0, 10);
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(textoDaConsulta("Produto não Cadastrado"));
            return;
        }
        Edit_Consulta->setText(texto);
        v[1] = texto;
    } else {
        v[2] = shell::EscapaLike(texto);
    }
    abre(textoDaConsulta(sql::ProdutosDoKit), v, textoDaConsulta("Produto não Cadastrado"));
}

void SelecionaProdutoDoKit(QString &Descricao, const QString &, QString &CodigoDoProduto, remote::ConnectionBroker *logistica)
{
    Descricao.clear();
    CodigoDoProduto.clear();
    TForm_ConsultaProdutoKit d(logistica);
    if (ui::runModal(d) != QDialog::Accepted || d.ClientDataSet_Produto->isEmpty())
        return;
    Descricao = d.ClientDataSet_Produto->fieldByName(QStringLiteral("Descricao"))->asString().trimmed();
    CodigoDoProduto = d.ClientDataSet_Produto->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed();
}

TForm_ProdutoBasicoConsulta::TForm_ProdutoBasicoConsulta(remote::ConnectionBroker *logistica, QWidget *parent)
    : ConsultaDeProdutos(logistica, {QStringLiteral("CODIGO"), QStringLiteral("CODIGO DE BARRAS"), textoDaConsulta("DESCRIÇÃO")}, parent)
{
    setObjectName(QStringLiteral("Form_ProdutoBasicoConsulta"));
    setWindowTitle(QStringLiteral("Consulta de Produtos"));
}

void TForm_ProdutoBasicoConsulta::pesquisar()
{
    const QString texto = Edit_Consulta->text().trimmed();
    const int por = ComboBox_ConsultarPor->currentIndex();
    if (por == 0)
        abre(textoDaConsulta(sql::ProdutoBasicoPorCodigo), {shell::EscapaLike(texto) + u'%'}, textoDaConsulta("Produto não encontrado"));
    else if (por == 1)
        abre(textoDaConsulta(sql::ProdutoBasicoPorBarras), {texto}, textoDaConsulta("Produto não encontrado"));
    else
        abre(textoDaConsulta(sql::ProdutoBasicoPorDescricao), {u'%' + shell::EscapaLike(texto) + u'%'}, textoDaConsulta("Produto não encontrado"));
}

void DefineBrokerDaConsultaDeProdutos(remote::ConnectionBroker *logistica)
{
    g_brokerDaConsulta = logistica;
    delete g_produtoBasico.data();
}

TForm_ProdutoBasicoConsulta &Form_ProdutoBasicoConsulta()
{
    if (!g_produtoBasico) {
        g_produtoBasico = new TForm_ProdutoBasicoConsulta(g_brokerDaConsulta);
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_produtoBasico.data(), &QObject::deleteLater);
    }
    return *g_produtoBasico;
}

QString SelecionaProdutoBasico(const QString &TipoDePesquisa, const QString &TextoInicial, const QString &Titulo)
{
    TForm_ProdutoBasicoConsulta &d = Form_ProdutoBasicoConsulta();
    d.ValorUnitario = 0;
    d.setWindowTitle(Titulo.isEmpty() ? QStringLiteral("Consulta de Produtos") : Titulo);
    const int por = d.ComboBox_ConsultarPor->findText(TipoDePesquisa.isEmpty() ? QStringLiteral("CODIGO") : TipoDePesquisa);
    d.ComboBox_ConsultarPor->setCurrentIndex(por >= 0 ? por : 0);
    d.Edit_Consulta->setText(TextoInicial);
    d.ClientDataSet_Produto->close();
    d.BitBtn_Ok->setEnabled(false);
    if (!TextoInicial.trimmed().isEmpty())
        d.pesquisar();
    if (ui::runModal(d) != QDialog::Accepted || d.ClientDataSet_Produto->isEmpty())
        return {};
    ClientDataSet *p = d.ClientDataSet_Produto;
    d.ValorUnitario = p->fieldByName(QStringLiteral("ValorUnitario"))->asFloat();
    return p->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed().leftJustified(10, u' ', true)
           + p->fieldByName(QStringLiteral("Descricao"))->asString().trimmed();
}

TForm_ProdutoResponsavel::TForm_ProdutoResponsavel(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_ProdutoResponsavel"));
    setWindowTitle(QStringLiteral("Consulta de Responsaveis Por Produto"));
    setAttribute(Qt::WA_DeleteOnClose);
    escolheProduto = [] { return SelecionaProdutoBasico(); };
    ClientDataSet_Saldo = registers::novoDataSet(this, "ClientDataSet_Saldo", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    auto *l = new QVBoxLayout(this);
    auto *consulta = new QPushButton(QStringLiteral("Consultar Produto"), this);
    consulta->setObjectName(QStringLiteral("Button_ConsultarProduto"));
    connect(consulta, &QPushButton::clicked, this, &TForm_ProdutoResponsavel::consultaProduto);
    l->addWidget(consulta);
    l->addWidget(shell::CriaGradeConsulta(this, ClientDataSet_Saldo,
                                          {{QStringLiteral("Descricao"), QStringLiteral("Produto"), 280, {}},
                                           {QStringLiteral("Responsavel"), QStringLiteral("Responsavel"), 220, {}},
                                           {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 90, QStringLiteral("#,##0.##")},
                                           {QStringLiteral("Unidade"), QStringLiteral("Unid"), 60, {}}},
                                          QStringLiteral("DBGrid_Saldo")));
    resize(720, 420);
}

void TForm_ProdutoResponsavel::consultaProduto()
{
    const QString codigo = escolheProduto().left(10).trimmed();
    ClientDataSet_Saldo->close();
    if (codigo.isEmpty())
        return;
    shell::AbreConsulta(*ClientDataSet_Saldo, textoDaConsulta(sql::SaldoPorResponsavel),
                        {data::Param{QStringLiteral("P0"), QStringLiteral("SIM"), data::FieldType::String},
                         data::Param{QStringLiteral("P2"), codigo, data::FieldType::String}});
}

TForm_ProdutosDivergentes::TForm_ProdutosDivergentes(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_ProdutosDivergentes"));
    setWindowTitle(QStringLiteral("Lista de Produtos"));
    setAttribute(Qt::WA_DeleteOnClose);
    consultaCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); };
    ClientDataSet_Divergentes = registers::novoDataSet(this, "ClientDataSet_Divergentes", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    auto *l = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    Edit_Cliente = new QLineEdit(this);
    Edit_Cliente->setObjectName(QStringLiteral("Edit_Cliente"));
    Edit_Cliente->setReadOnly(true);
    auto *cliente = new QPushButton(QStringLiteral("Cliente"), this);
    cliente->setObjectName(QStringLiteral("Button_Cliente"));
    connect(cliente, &QPushButton::clicked, this, &TForm_ProdutosDivergentes::escolheCliente);
    CheckBox_Responsavel = new QCheckBox(QStringLiteral("Responsavel"), this);
    CheckBox_Responsavel->setObjectName(QStringLiteral("CheckBox_Responsavel"));
    auto *pesquisa = new QPushButton(QStringLiteral("Pesquisar"), this);
    pesquisa->setObjectName(QStringLiteral("Button_Pesquisar"));
    connect(pesquisa, &QPushButton::clicked, this, &TForm_ProdutosDivergentes::pesquisar);
    linha->addWidget(cliente);
    linha->addWidget(Edit_Cliente, 1);
    linha->addWidget(CheckBox_Responsavel);
    linha->addWidget(pesquisa);
    l->addLayout(linha);
    l->addWidget(shell::CriaGradeConsulta(this, ClientDataSet_Divergentes,
                                          {{QStringLiteral("CodigoDoProduto"), QStringLiteral("CodigoDoProduto"), 100, {}},
                                           {QStringLiteral("CodigoDoProdutoCliente"), QStringLiteral("CodigoDoProdutoCliente"), 140, {}},
                                           {QStringLiteral("SaldoDoProduto"), QStringLiteral("SaldoDoProduto"), 110, {}},
                                           {QStringLiteral("SaldoDoResponsavel"), QStringLiteral("SaldoDoResponsavel"), 120, {}},
                                           {QStringLiteral("SaldoDoDeposito"), QStringLiteral("SaldoDoDeposito"), 110, {}},
                                           {QStringLiteral("SaldoDoDepositoXfator"), QStringLiteral("SaldoDoDepositoXfator"), 140, {}}},
                                          QStringLiteral("DBGrid_Divergentes")));
    resize(860, 460);
}

void TForm_ProdutosDivergentes::escolheCliente()
{
    m_cnpj = consultaCliente().trimmed();
    const data::DataPacket c = m_cnpj.isEmpty() ? data::DataPacket()
                                                : registers::consulta(m_logistica, QStringLiteral("Select Cnpj, RazaoSocial From CLIENTE Where CNPJ = :P0"),
                                                                      {data::Param{QStringLiteral("P0"), m_cnpj, data::FieldType::String}});
    Edit_Cliente->setText(c.rows.isEmpty() ? QString() : c.rows.first().value(1).toString().trimmed());
}

void TForm_ProdutosDivergentes::pesquisar()
{
    if (m_cnpj.isEmpty())
        return;
    const char *texto = CheckBox_Responsavel->isChecked() ? sql::DivergentesPeloResponsavel : sql::DivergentesPeloFator;
    if (!shell::AbreConsulta(*ClientDataSet_Divergentes, textoDaConsulta(texto),
                             {data::Param{QStringLiteral("Cliente"), m_cnpj, data::FieldType::String}}))
        return;
    if (ClientDataSet_Divergentes->isEmpty())
        ui::messageBox(QStringLiteral("Sem Movimento"), {}, ui::MessageButtons::Ok, ui::MessageIcon::None);
}

TForm_CadastroABCLocalizacao::TForm_CadastroABCLocalizacao(remote::ConnectionBroker *logistica, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_CadastroABCLocalizacao"));
    setWindowTitle(textoDaConsulta("Cadastro da Curva ABC das posições"));
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_ABC = registers::novoDataSet(this, "ClientDataSet_ABC", shell::brokerDaTela(logistica, QStringLiteral("Logistica")),
                                               QStringLiteral("DataSetProvider_Geral"), textoDaConsulta(sql::PosicoesPorCurvaABC));
    auto *l = new QVBoxLayout(this);
    l->addWidget(shell::CriaGradeConsulta(this, ClientDataSet_ABC,
                                          {{QStringLiteral("Descricao"), textoDaConsulta("Posição"), 260, {}},
                                           {QStringLiteral("OrdemABC"), QStringLiteral("Curva ABC"), 90, {}}},
                                          QStringLiteral("DBGrid_ABC")));
    auto *linha = new QHBoxLayout;
    auto *proxima = new QPushButton(textoDaConsulta("Próxima"), this);
    proxima->setObjectName(QStringLiteral("Button_Proxima"));
    connect(proxima, &QPushButton::clicked, this, [this] { ClientDataSet_ABC->next(); });
    auto *fecha = new QPushButton(QStringLiteral("Fechar"), this);
    fecha->setObjectName(QStringLiteral("Button_Fechar"));
    connect(fecha, &QPushButton::clicked, this, &QWidget::close);
    linha->addStretch();
    linha->addWidget(proxima);
    linha->addWidget(fecha);
    l->addLayout(linha);
    resize(460, 420);
}

void TForm_CadastroABCLocalizacao::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_aberto)
        return;
    m_aberto = true;
    shell::AbreComEspera(*ClientDataSet_ABC, QStringLiteral("Aguarde! Pesquisando Posições"));
}

} // namespace cv::warehouse
