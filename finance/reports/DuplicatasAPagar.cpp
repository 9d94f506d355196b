/*
 * Turns the choices of a screen into a composed SQL statement and hands the rows it returns to the
 * report layout of the chosen break. A print request enters through MontaRelatorio(), which has
 * criaRelatorio() read the widgets into a selection, compose the statement from it, open the
 * screen's data set and build the page heading. The combo boxes are read by position, so the order
 * of their entries has to match the enums they are cast to. A run without a supplier or without
 * rows ends in a message and an empty result instead of a blank report.
 */
#include "finance/reports/DuplicatasAPagar.h"

#include "billing/relatorios/ClienteDoReceber.h"
#include "finance/accounts/Comum.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::relatorios {

using namespace cv::finance::contas::comum;

// Builds the statement by appending fragments in a fixed order: base, period, supplier, status,
// then the ordering and its tie-break, which must stay last. A fragment and its parameter are
// added in the same branch, so a placeholder is not left without a value. The function touches no
// widget and depends on the selection alone.
ConsultaDoRelatorio consultaDasDuplicatasAPagar(const SelecaoDasDuplicatasAPagar &s)
{
    namespace q = consultas;
    ConsultaDoRelatorio c;
    c.sql = QLatin1String(q::DuplicatasAPagar);
    // These two are bound on every run, whatever the choices. An empty unit travels as "%%"
    // instead of dropping the condition, so the base text stays the same for one unit or all of
    // them.
    c.params << data::Param{QStringLiteral("TipoDeContato"), QStringLiteral("TELEFONE COMERCIAL")}
             << data::Param{QStringLiteral("Filial"), s.filial.isEmpty() ? QStringLiteral("%%") : s.filial};
    // Indexed by FiltroDasDuplicatasAPagar, so the order here must follow the enum: Emissao picks
    // the purchase fragment and Lancamento the registration one.
    const char *periodos[] = {q::DuplicatasAPagarPorCompra, q::DuplicatasAPagarPorVencimento, q::DuplicatasAPagarPorLiquidacao,
                              q::DuplicatasAPagarPorCadastro};
    c.sql += QLatin1String(periodos[int(s.filtro)]);
    c.params += shell::parametrosDoPeriodo(s.inicio, s.fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    if (!s.todosOsFornecedores) {
        // the base is the company's root with its points, every establishment of it
        c.sql += QLatin1String(s.baseDoCnpj ? q::DuplicatasAPagarDaBaseDoCnpj : q::DuplicatasAPagarDoFornecedor);
        // With the root ticked, "12.345.678/0001-90" is cut to its first ten characters and sent
        // as "12.345.678%". This counts on the CNPJ arriving with its punctuation; bare digits
        // would put the cut inside the establishment number. Without the root the whole trimmed
        // number is sent.
        c.params << data::Param{QStringLiteral("Cnpj"), s.baseDoCnpj ? s.cnpj.left(10) + QLatin1Char('%') : s.cnpj.trimmed()};
    }
    // Open and settled together is expressed by leaving out the cancelled ones, so a row of some
    // further status would also come through here. A single status is matched by its own name.
    if (s.situacao == SituacaoDasDuplicatasAPagar::AbertasELiquidadas) {
        c.sql += QLatin1String(q::DuplicatasAPagarSemCanceladas);
        c.params << data::Param{QStringLiteral("Cancelada"), QStringLiteral("CANCELADA")};
    } else {
        c.sql += QLatin1String(q::DuplicatasAPagarNaSituacao);
        c.params << data::Param{QStringLiteral("SituacaoDaFatura"),
                                s.situacao == SituacaoDasDuplicatasAPagar::Abertas ? QStringLiteral("ABERTA") : QStringLiteral("LIQUIDADA")};
    }
    // The ordering depends on the break, since the report groups consecutive rows; the table needs
    // one entry for each value of the break enum, in its order.
    c.sql += QLatin1String(q::DuplicatasAPagarOrdens[int(s.quebra)]);
    c.sql += QLatin1String(q::DuplicatasAPagarDesempate);
    return c;
}

namespace {

QComboBox *listaCP(QWidget *tela, const char *nome, std::initializer_list<const char *> itens)
{
    auto *l = nomeado(new QComboBox(tela), nome);
    l->setMinimumWidth(260);
    for (const char *i : itens)
        l->addItem(u8(i));
    return l;
}

// Each row's two columns joined by "-" after the list's first entry.
void itensCP(QComboBox *lista, remote::ConnectionBroker *b, const char *sql, const data::Params &params = {})
{
    // The first two columns are taken by position, so the statements passed in must select the
    // code first and the name second. selecao() later cuts the unit's code back out of this text:
    // "01-MATRIZ" gives "01".
    data::ClientDataSet ds;
    preparaConsulta(ds, b, {QLatin1String(sql), params});
    ds.open();
    for (int i = 0; i < ds.recordCount(); ++i)
        lista->addItem(ds.valueAt(i, ds.field(0)).toString().trimmed() + QLatin1Char('-') + ds.valueAt(i, ds.field(1)).toString().trimmed());
}

} // namespace

// The ToolButton pointers are second names for the buttons the base class has already built, so
// they share their clicks and state. The unit and bearer lists are filled last, once the widgets
// and the broker are in place.
TForm_DuplicatasAPagar::TForm_DuplicatasAPagar(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_DuplicatasAPagar"), QStringLiteral("Relatorio de Duplicatas Recebidas (Contas a Pagar)"),
                      shell::BarraDoRelatorio::doTopo(QStringLiteral("Imprimir"), true, u8("Imprimir Relatório")), parent),
      ToolButton_Imprimir(BitBtn_Imprimir), ToolButton_Ajuda(BitBtn_Ajuda), ToolButton_Fechar(BitBtn_Fechar),
      m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca))
{
    resize(680, 360);
    QBoxLayout *lay = raiz();
    QFormLayout *campos = criterios();
    ComboBox_Empresa = listaCP(this, "ComboBox_Empresa", {"TODAS"});
    campos->addRow(QStringLiteral("Unidade (Geradora)"), ComboBox_Empresa);
    auto *periodo = linhaDoPeriodo(this, RzDateTimeEdit_Inicio, "RzDateTimeEdit_Inicio", RzDateTimeEdit_Fim, "RzDateTimeEdit_Fim");
    campos->addRow(u8("Período"), periodo);
    ComboBox_Periodo = listaCP(this, "ComboBox_Periodo", {"Data de Emissão", "Data de Vencimento", "Data de Liquidação", "Data de Lançamento"});
    campos->addRow(QStringLiteral("Filtro de Data"), ComboBox_Periodo);
    ComboBox_Quebra = listaCP(this, "ComboBox_Quebra",
                              {"Simples (Ordem de Documento)", "Simples (Ordem de Fornecedor)", "Simples (Tipo de Conta)", "Por Data de Vencimento",
                               "Por Data de Pagamento"});
    campos->addRow(QStringLiteral("Tipo de Quebra"), ComboBox_Quebra);
    ComboBox_Situacao = listaCP(this, "ComboBox_Situacao", {"Abertas", "Liquidadas", "Abertas e Liquidadas"});
    // Index 2 is "Abertas e Liquidadas", the same default the selection struct carries.
    ComboBox_Situacao->setCurrentIndex(2);
    campos->addRow(u8("Duplicatas (Situação)"), ComboBox_Situacao);
    Fornecedor = new billing::relatorios::ClienteDoReceber(this, campos, m_licenca, QStringLiteral("Todos os Fornecedores"));
    // The shared look-up row adds its own label to the form; it is reworded here for suppliers,
    // and the cast skips this when the row has no label widget.
    if (auto *rotulo = qobject_cast<QLabel *>(campos->labelForField(Fornecedor->CheckBox_Cliente)))
        rotulo->setText(QStringLiteral("Fornecedor"));
    Fornecedor->linha->layout()->addWidget(new QLabel(QStringLiteral("99.999.999"), Fornecedor->linha));
    Fornecedor->linha->layout()->addWidget(new QLabel(QStringLiteral("/0001-01"), Fornecedor->linha));
    Fornecedor->foco = ComboBox_Empresa;
    // only its text is read, in the simple report's heading
    ComboBox_Portador = listaCP(this, "ComboBox_Portador", {"TODOS"});
    ComboBox_Portador->setVisible(false);
    ProgressBar_Progresso = nomeado(new QProgressBar(this), "ProgressBar_Progresso");
    ProgressBar_Progresso->setValue(0);
    lay->addWidget(ProgressBar_Progresso);
    lay->addStretch(1);
    // Created without a statement; criaRelatorio() supplies one on each run.
    ClientDataSet_Relatorio = novoConjunto(this, m_licenca, "ClientDataSet_Relatorio", "DataSetProvider_Geral", "");
    protegido([this] {
        itensCP(ComboBox_Empresa, m_licenca, consultas::FiliaisMenosFR, {data::Param{QStringLiteral("P0"), QStringLiteral("FR")}});
        itensCP(ComboBox_Portador, m_licenca, consultas::DuplicatasAPagarPortadores);
    });
}

void TForm_DuplicatasAPagar::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        ToolButton_Ajuda->click();
        return;
    }
    TelaDeRelatorio::keyPressEvent(e);
}

SelecaoDasDuplicatasAPagar TForm_DuplicatasAPagar::selecao() const
{
    SelecaoDasDuplicatasAPagar s;
    // Entry 0 is "TODAS", and an empty list has index -1; both leave the unit empty, which the
    // statement reads as every unit. The code is the first two characters of the entry, so unit
    // codes must be two characters long.
    if (ComboBox_Empresa->currentIndex() > 0)
        s.filial = ComboBox_Empresa->currentText().left(2);
    s.inicio = RzDateTimeEdit_Inicio->date();
    s.fim = RzDateTimeEdit_Fim->date();
    // A combo box with nothing selected reports -1; the clamp turns that into the first entry, so
    // the cast and the table look-ups that follow stay in range.
    s.filtro = FiltroDasDuplicatasAPagar(qBound(0, ComboBox_Periodo->currentIndex(), 3));
    s.todosOsFornecedores = Fornecedor->todos();
    s.baseDoCnpj = Fornecedor->CheckBox_Base->isChecked();
    s.cnpj = Fornecedor->escolhido();
    s.situacao = SituacaoDasDuplicatasAPagar(qBound(0, ComboBox_Situacao->currentIndex(), 2));
    s.quebra = QuebraDasDuplicatasAPagar(qBound(0, ComboBox_Quebra->currentIndex(), 4));
    return s;
}

std::unique_ptr<RelatorioDasDuplicatasAPagar> TForm_DuplicatasAPagar::criaRelatorio()
{
    const QString semMovimento = QStringLiteral("Sem Movimento para os Parametros Informado!");
    const SelecaoDasDuplicatasAPagar s = selecao();
    // the supplier is the one the look-up read: a CNPJ only typed matches nothing, nor does an
    // empty root match every supplier
    if (!s.todosOsFornecedores && s.cnpj.isEmpty()) {
        ui::showMessage(semMovimento);
        return nullptr;
    }
    // The data set outlives a run, and the set of parameters changes with the choices: Cnpj is
    // present for one supplier and absent for all. The previous rows and parameters are dropped
    // before the new statement is prepared.
    ClientDataSet_Relatorio->close();
    ClientDataSet_Relatorio->params().clear();
    preparaConsulta(*ClientDataSet_Relatorio, m_licenca, consultaDasDuplicatasAPagar(s));
    abreSobEspera(*ClientDataSet_Relatorio, QStringLiteral("Aguarde! Pesquisando Duplicatas."));
    ProgressBar_Progresso->setMaximum(ClientDataSet_Relatorio->recordCount());
    if (ClientDataSet_Relatorio->isEmpty()) {
        ui::showMessage(semMovimento);
        return nullptr;
    }
    const shell::TConfig &cfg = shell::Config();
    CabecalhoDasDuplicatasAPagar cab;
    cab.razaoSocial = cfg.RazaoSocial.trimmed();
    cab.endereco = cfg.TipoDeEndereco.trimmed() + QLatin1Char(' ') + cfg.Endereco.trimmed() + QLatin1Char(' ') + cfg.Numero.trimmed();
    cab.cidade = cfg.Cidade + QLatin1Char(' ') + cfg.Uf;
    cab.site = cfg.Site;
    cab.impresso = QDateTime::currentDateTime();
    cab.inicio = s.inicio;
    cab.fim = s.fim;
    // Relies on the enum listing the three simple breaks before Vencimento. Breaks 0 to 2 get the
    // heading with unit and bearer; the others get one with unit and status.
    const bool simples = s.quebra < QuebraDasDuplicatasAPagar::Vencimento;
    cab.primeiroTitulo = simples ? billing::relatorios::primeiroTituloDasEmitidas(ComboBox_Empresa->currentText(), ComboBox_Portador->currentText())
                                 : tituloDaUnidadeCP(ComboBox_Empresa->currentText(), ComboBox_Situacao->currentText());
    cab.segundoTitulo = tituloDaQuebraCP(ComboBox_Quebra->currentText(), ComboBox_Periodo->currentText());
    return relatorioDasDuplicatasAPagar(s.quebra, ClientDataSet_Relatorio->data(), cab);
}

std::optional<print::PageDocument> TForm_DuplicatasAPagar::MontaRelatorio()
{
    // A null report means criaRelatorio() has already told the user why, so no second message is
    // shown.
    const std::unique_ptr<RelatorioDasDuplicatasAPagar> r = criaRelatorio();
    if (!r)
        return std::nullopt;
    return r->prepara();
}

} // namespace cv::finance::relatorios
