/*
 * Turns the user's choices into a printed list of payables grouped by chart of accounts, either
 * already paid or still open. The constructor builds the criteria and loads the branches, and the
 * two look-ups fill in the account and the supplier. When the report is asked for,
 * MontaRelatorio() takes one snapshot with selecao(), has consultaPorPlano() compose SQL and
 * parameters from it, and copies the rows into the struct the layout prints. The account's reduced
 * code is held in m_contaReduzida, set by pesquisaConta(), and it decides how the account is
 * filtered, so it must change together with Edit_Codigo.
 */
#include "finance/reports/ContasPorPlanoDeContas.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultarConta.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::relatorios {

using namespace cv::finance::contas::comum;

namespace {

// The type defaults to String so that codes such as "001" keep their leading zeros; only the dates
// pass another type.
data::Param paramLPP(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), v, t};
}

// Returns the address of the caller's own dataset so that setParam() can be chained on the call.
// The caller keeps ownership and still has to open it.
data::ClientDataSet *conjuntoLPP(data::ClientDataSet &ds, remote::ConnectionBroker *b, const QString &sql)
{
    ds.setRemoteServer(b);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(sql);
    return &ds;
}

} // namespace

// The statement grows by appending fixed fragments: base, date criterion, account, supplier,
// ordering. Values typed or chosen by the user go into params and never into the SQL text, so a
// new filter needs both its fragment and its parameter.
ConsultaDoRelatorio consultaPorPlano(PorPlano tipo, const SelecaoPorPlano &s)
{
    namespace q = consultas;
    const bool pagas = tipo == PorPlano::Pagas;
    ConsultaDoRelatorio c;
    c.sql = QLatin1String(pagas ? q::ContasPagasPorPlano : q::ContasAPagarPorPlano);
    c.params << paramLPP("Linha", QStringLiteral("001")) << paramLPP("Filial", s.filial);
    // The open report can count its period by purchase or by due date, so its date condition is a
    // separate fragment; for the paid one only the two date values are added.
    if (!pagas) {
        c.sql += QLatin1String(s.porDataDaCompra ? q::PorPlanoDataDaCompra : q::PorPlanoVencimento);
        c.params << paramLPP("SituacaoDaDuplicata", QStringLiteral("ABERTA"));
    }
    c.params << paramLPP("DataInicio", QDateTime(s.inicio, QTime(0, 0)), data::FieldType::DateTime)
             << paramLPP("DataFim", QDateTime(s.fim, QTime(0, 0)), data::FieldType::DateTime);
    if (!s.todasAsContas) {
        const QString codigo = s.codigo.trimmed();
        // The reduced code is tested before the length, so an account that has one is matched
        // exactly, whatever the size of its code. Without it, two characters select a main account
        // and five select a range: "03.01" becomes "03.01.000" to "03.01.999".
        if (!s.contaReduzida.trimmed().isEmpty()) {
            c.sql += QLatin1String(q::PorPlanoContaAnalitica);
            c.params << paramLPP("Conta", codigo);
        } else if (codigo.size() == 2) {
            c.sql += QLatin1String(q::PorPlanoContaPrincipal);
            c.params << paramLPP("ContaPrincipal", codigo);
        } else if (codigo.size() == 5) {
            c.sql += QLatin1String(q::PorPlanoFaixaDeContas);
            c.params << paramLPP("ContaInicio", codigo + QStringLiteral(".000")) << paramLPP("ContaFim", codigo + QStringLiteral(".999"));
        }
    }
    // The supplier narrows the open report only; for the paid one s.fornecedor is ignored even
    // when filled.
    if (!pagas && !s.fornecedor.trimmed().isEmpty()) {
        c.sql += QLatin1String(q::PorPlanoFornecedor);
        c.params << paramLPP("Fornecedor", s.fornecedor.trimmed());
    }
    // The ordering closes the statement, so any further condition has to be appended above this
    // line.
    c.sql += QLatin1String(pagas ? q::PorPlanoOrdemPagas : q::PorPlanoOrdemAPagar);
    return c;
}

// Both reports share this screen, and m_tipo is what tells them apart afterwards. Widgets are
// created first, then the toggles are wired and given their initial state, then the look-ups are
// assigned, and the branch query runs last, when the combo it fills already exists.
TForm_ContasPorPlanoDeContas::TForm_ContasPorPlanoDeContas(PorPlano tipo, remote::ConnectionBroker *licenca,
                                                           remote::ConnectionBroker *faturamento, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(tipo == PorPlano::Pagas ? "Form_RelatorioContasPagasPorCentroDecusto"
                                                            : "Form_RelatorioContasAPagarPorCentroDecusto"),
                      u8(tipo == PorPlano::Pagas ? "Relatório de Contas Pagas por Plano de Contas"
                                                 : "Relatório de Contas a Pagar por Plano de Contas"),
                      shell::BarraDoRelatorio::doTopo(QStringLiteral("&Imprimir"), true), parent),
      m_tipo(tipo), m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca)),
      m_faturamento(ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento))
{
    const bool pagas = tipo == PorPlano::Pagas;
    resize(620, 280);
    QFormLayout *campos = criterios();
    auto *periodo = new QHBoxLayout;
    // For the paid report ComboBox_Periodo stays null, so code that reads it must test the pointer
    // first, as selecao() and MontaRelatorio() do.
    if (!pagas) {
        ComboBox_Periodo = nomeado(new QComboBox(this), "ComboBox_Periodo");
        // The item order matters: selecao() takes index 0 as the purchase date. The due date,
        // index 1, is the initial choice.
        ComboBox_Periodo->addItems({QStringLiteral("DATA DA COMPRA"), QStringLiteral("DATA DE VENCIMENTO")});
        ComboBox_Periodo->setCurrentIndex(1);
        periodo->addWidget(ComboBox_Periodo);
    }
    DateEdit_Inicio = nomeado(new cv::ui::DateEdit(QDate::currentDate(), this), "DateEdit_Inicio");
    DateEdit_Fim = nomeado(new cv::ui::DateEdit(QDate::currentDate(), this), "DateEdit_Fim");
    for (QDateEdit *e : {DateEdit_Inicio, DateEdit_Fim}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        periodo->addWidget(e);
    }
    periodo->addStretch(1);
    campos->addRow(u8(pagas ? "Período" : "Apurar Período de"), periodo);
    ComboBox_Filial = nomeado(new QComboBox(this), "ComboBox_Filial");
    campos->addRow(QLatin1String(pagas ? "Filial" : "Filial/Centro de Custo"), ComboBox_Filial);
    auto *plano = new QHBoxLayout;
    CheckBox_TodasAsContas = nomeado(new QCheckBox(QStringLiteral("Todos"), this), "CheckBox_TodasAsContas");
    Label_DescricaoConta = nomeado(new QLabel(QStringLiteral("Descrição P. Contas"), this), "Label_DescricaoConta");
    Edit_Codigo = nomeado(new QLineEdit(this), "Edit_Codigo");
    Edit_Descricao = nomeado(new QLineEdit(this), "Edit_Descricao");
    SpeedButton_Conta = nomeado(new QPushButton(QStringLiteral("..."), this), "SpeedButton_Conta");
    SpeedButton_Conta->setToolTip(QStringLiteral("Pesquisar Contas"));
    // Read-only, so the code can change only through pesquisaConta(), which refreshes the reduced
    // code at the same time.
    for (QLineEdit *e : {Edit_Codigo, Edit_Descricao})
        e->setReadOnly(true);
    plano->addWidget(CheckBox_TodasAsContas);
    plano->addWidget(Label_DescricaoConta);
    plano->addWidget(Edit_Codigo);
    plano->addWidget(Edit_Descricao, 1);
    plano->addWidget(SpeedButton_Conta);
    campos->addRow(QStringLiteral("Plano de Contas"), plano);
    CheckBox_Observacao = nomeado(new QCheckBox(u8("Imprime Observação do Usuário"), this), "CheckBox_Observacao");
    CheckBox_Observacao->setChecked(true);
    campos->addRow(QString(), CheckBox_Observacao);
    auto *fornecedor = new QHBoxLayout;
    CheckBox_TodosFornecedores = nomeado(new QCheckBox(QStringLiteral("Todos"), this), "CheckBox_TodosFornecedores");
    MaskEdit_Cnpj = nomeado(new ui::MaskEdit(this), "MaskEdit_Cnpj");
    MaskEdit_Cnpj->setEditMask(QStringLiteral("99.999.999/9999-99"));
    Edit_RazaoSocial = nomeado(new QLineEdit(this), "Edit_RazaoSocial");
    Edit_RazaoSocial->setReadOnly(true);
    SpeedButton_Fornecedor = nomeado(new QPushButton(QStringLiteral("..."), this), "SpeedButton_Fornecedor");
    fornecedor->addWidget(CheckBox_TodosFornecedores);
    fornecedor->addWidget(MaskEdit_Cnpj);
    fornecedor->addWidget(Edit_RazaoSocial, 1);
    fornecedor->addWidget(SpeedButton_Fornecedor);
    campos->addRow(QStringLiteral("Fornecedor"), fornecedor);
    raiz()->addStretch(1);

    // The list type is spelled out because the widgets have different classes, and a plain braced
    // list would not deduce a common pointer type.
    const auto mostraConta = [this](bool todas) {
        for (QWidget *w : std::initializer_list<QWidget *>{Label_DescricaoConta, Edit_Codigo, Edit_Descricao, SpeedButton_Conta})
            w->setVisible(!todas);
    };
    const auto mostraFornecedor = [this](bool todos) {
        for (QWidget *w : std::initializer_list<QWidget *>{MaskEdit_Cnpj, Edit_RazaoSocial, SpeedButton_Fornecedor})
            w->setVisible(!todos);
    };
    connect(CheckBox_TodasAsContas, &QCheckBox::toggled, this, mostraConta);
    connect(CheckBox_TodosFornecedores, &QCheckBox::toggled, this, mostraFornecedor);
    // A new check box starts unchecked, so these calls already fire toggled; the direct calls
    // below set the same state without relying on the signal.
    CheckBox_TodasAsContas->setChecked(true);
    CheckBox_TodosFornecedores->setChecked(true);
    mostraConta(true);
    mostraFornecedor(true);
    // The account look-up is given m_faturamento, while the datasets opened in this class use
    // m_licenca.
    consultaCodigo = [this] { return contas::SelecionaCodigoDaConta(QStringLiteral("SAIDAS"), m_faturamento); };
    consultaFornecedor = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta Fornecedor")); };
    connect(SpeedButton_Conta, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaConta(); }); });
    connect(SpeedButton_Fornecedor, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaFornecedor(); }); });
    // Each item is the branch code, a space and the abbreviation, for instance "01 ABC". selecao()
    // recovers the code by cutting the first two characters, so the code must stay first and two
    // characters long.
    protegido([this] {
        data::ClientDataSet ds;
        conjuntoLPP(ds, m_licenca, QLatin1String(consultas::FiliaisMenosFR))->setParam(QStringLiteral("P0"), QStringLiteral("FR"));
        ds.open();
        const data::Field *filial = ds.fieldByName(QStringLiteral("Filial")), *sigla = ds.fieldByName(QStringLiteral("Sigla"));
        for (int i = 0; i < ds.recordCount(); ++i)
            ComboBox_Filial->addItem(ds.valueAt(i, filial).toString().trimmed() + QLatin1Char(' ') + ds.valueAt(i, sigla).toString().trimmed());
        if (ComboBox_Filial->count() > 0)
            ComboBox_Filial->setCurrentIndex(0);
    });
}

// An empty answer from the look-up clears the code, the reduced code and the description, which
// leaves no account chosen. The supplier look-up behaves differently and keeps its earlier choice.
void TForm_ContasPorPlanoDeContas::pesquisaConta()
{
    const QString codigo = consultaCodigo ? consultaCodigo().trimmed() : QString();
    Edit_Codigo->setText(codigo);
    // Cleared before anything else can return or fail; a reduced code left from the previous
    // account would make consultaPorPlano() match the new code exactly instead of by main account
    // or range.
    m_contaReduzida.clear();
    if (codigo.isEmpty()) {
        Edit_Descricao->clear();
        return;
    }
    data::ClientDataSet ds;
    conjuntoLPP(ds, m_licenca, QLatin1String(consultas::PorPlanoDaConta))->setParam(QStringLiteral("Conta"), codigo);
    ds.open();
    // Columns are read by position: 0 is the description and 1 the reduced code, so the select
    // list of PorPlanoDaConta must keep that order. An account that is not found gives two empty
    // strings.
    const QString descricao = ds.isEmpty() ? QString() : ds.valueAt(0, ds.field(0)).toString().trimmed();
    m_contaReduzida = ds.isEmpty() ? QString() : ds.valueAt(0, ds.field(1)).toString().trimmed();
    // The paid report shows the reduced code in this box, and MontaRelatorio() prints the box's
    // text as the description of the code.
    Edit_Descricao->setText(m_tipo == PorPlano::Pagas ? m_contaReduzida : descricao);
}

// Runs the supplier look-up and fetches the name for the CNPJ it answers. An empty answer returns
// early and leaves the supplier already on screen untouched.
void TForm_ContasPorPlanoDeContas::pesquisaFornecedor()
{
    const QString cnpj = consultaFornecedor ? consultaFornecedor().trimmed() : QString();
    if (cnpj.isEmpty())
        return;
    data::ClientDataSet ds;
    conjuntoLPP(ds, m_licenca, QLatin1String(consultas::PorPlanoCliente))->setParam(QStringLiteral("P0"), cnpj);
    ds.open();
    // The mask is removed first so that the CNPJ is held exactly as the look-up returned it, since
    // the same text later becomes the query parameter. It is not put back.
    MaskEdit_Cnpj->setEditMask(QString());
    MaskEdit_Cnpj->setText(cnpj);
    Edit_RazaoSocial->setText(ds.isEmpty() ? QString() : ds.valueAt(0, ds.field(1)).toString().trimmed());
}

// Copies the widgets into a plain struct, so the query can be composed without the screen.
SelecaoPorPlano TForm_ContasPorPlanoDeContas::selecao() const
{
    SelecaoPorPlano s;
    s.inicio = DateEdit_Inicio->date();
    s.fim = DateEdit_Fim->date();
    s.filial = ComboBox_Filial->currentText().left(2);
    // False for the paid report, where the combo does not exist.
    s.porDataDaCompra = ComboBox_Periodo && ComboBox_Periodo->currentIndex() == 0;
    s.todasAsContas = CheckBox_TodasAsContas->isChecked();
    s.codigo = Edit_Codigo->text().trimmed();
    s.contaReduzida = m_contaReduzida;
    if (!CheckBox_TodosFornecedores->isChecked())
        s.fornecedor = MaskEdit_Cnpj->text().trimmed();
    return s;
}

// Gives no document in two cases, each after a message: a single account was asked for but none is
// chosen, or the query returns no rows.
std::optional<print::PageDocument> TForm_ContasPorPlanoDeContas::MontaRelatorio()
{
    const SelecaoPorPlano s = selecao();
    if (!s.todasAsContas && s.codigo.isEmpty()) {
        ui::showMessage(u8("Escolha um Centro de Custo Válido..."));
        // Opens the look-up at once, but this run still ends without a document; the chosen
        // account counts from the next request.
        pesquisaConta();
        return std::nullopt;
    }
    const bool pagas = m_tipo == PorPlano::Pagas;
    DadosPorPlano d;
    d.tipo = m_tipo;
    // The issue date comes from the server, so it does not depend on the workstation's clock.
    d.emissao = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    d.inicio = s.inicio;
    d.fim = s.fim;
    d.todasAsContas = s.todasAsContas;
    d.codigo = s.codigo;
    d.descricaoDoCodigo = Edit_Descricao->text();
    d.filial = ComboBox_Filial->currentText();
    d.periodo = ComboBox_Periodo ? ComboBox_Periodo->currentText() : QString();
    d.imprimeObservacao = CheckBox_Observacao->isChecked();
    d.razaoSocial = shell::Config().RazaoSocial;
    // Built from the same snapshot that filled the heading, so the printed period and account
    // agree with the rows.
    const ConsultaDoRelatorio q = consultaPorPlano(m_tipo, s);
    data::ClientDataSet ds;
    preparaConsulta(ds, m_licenca, q);
    abreSobEspera(ds, u8("Aguarde! Pesquisando Contas Pagas"));
    if (ds.isEmpty()) {
        ui::showMessage(u8("Sem Movimento para este Período"));
        return std::nullopt;
    }
    const auto campo = [&](int i, const char *nome) { return ds.valueAt(i, ds.fieldByName(QLatin1String(nome))); };
    for (int i = 0; i < ds.recordCount(); ++i) {
        LinhaPorPlano l;
        l.conta = campo(i, "Conta").toString().trimmed();
        l.ccConta = campo(i, "CCConta").toString();
        l.descricaoPlano = campo(i, "DescricaoPlanoDeContas").toString().trimmed();
        l.observacao = campo(i, "Observacao").toString().trimmed();
        if (pagas) {
            // Paid rows have a single date, used both as the row's day and as the printed one.
            l.dia = l.diaImpresso = campo(i, "Data").toDateTime().date();
            l.historico = campo(i, "Historico1").toString().trimmed();
            l.documento = campo(i, "Documento").toString().trimmed();
        } else {
            l.dia = campo(i, "Vencimento").toDateTime().date();
            // The row's day stays the due date, while the printed one follows the chosen period.
            // Bought on 05/03 and due on 04/04, a row prints 05/03 by purchase date and 04/04 by
            // due date.
            l.diaImpresso = s.porDataDaCompra ? campo(i, "DataDaCompra").toDateTime().date() : l.dia;
            l.historico = campo(i, "Diversos").toString().trimmed();
            l.documento = campo(i, "Chave").toString().trimmed();
        }
        l.valor = campo(i, "Valor").toDouble();
        d.linhas << l;
    }
    return RelatorioPorPlanoDeContas(d);
}


} // namespace cv::finance::relatorios
