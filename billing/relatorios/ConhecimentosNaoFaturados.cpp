/*
 * Prints unbilled conhecimentos as fixed-column text, grouped by client or by salesman, with
 * subtotals and a grand total. Imprimir reads the screen into a criteria struct,
 * selecaoNaoFaturados turns it into SQL with parameters, the dataset loads the rows and
 * imprimeNaoFaturados lays them out. The porVendedor flag has to be the same for the query and the
 * printing, because it picks the columns, the order and the layout. Rows must arrive sorted by
 * group, since a group ends wherever the next row has a different key.
 */
#include "billing/relatorios/ConhecimentosNaoFaturados.h"

#include "billing/Instalacao.h"
#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/PesquisaVendedor.h"
#include "shell/ConsultaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PesquisaCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace cv::billing::relatorios {

namespace c = consultas;
using registers::t;

// Builds the statement by appending text, so order matters: column list, source and fixed
// conditions first, then one fragment for each criterion in use, and the ordering last. A
// criterion left empty adds neither SQL nor parameter.
Selecao selecaoNaoFaturados(const CriteriosNaoFaturados &cr)
{
    Selecao s{cr.porVendedor ? QLatin1String(c::NaoFaturadosColunasVendedor) + QLatin1String(c::NaoFaturadosDe) +
                                   QLatin1String(c::NaoFaturadosDosVendedores) + QLatin1String(c::NaoFaturadosImpressos)
                             : QLatin1String(c::NaoFaturadosColunasCliente) + QLatin1String(c::NaoFaturadosDe) +
                                   QLatin1String(c::NaoFaturadosImpressos),
              {{QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO")}}};
    // Appends a condition together with its parameter, so that the placeholders in the text and
    // the entries in the list cannot drift apart.
    const auto mais = [&](const char *condicao, const char *nome, const QVariant &valor, data::FieldType tipo = data::FieldType::String) {
        s.sql += QLatin1String(condicao);
        s.params.append({QLatin1String(nome), valor, tipo});
    };
    // Both limits are sent as midnight at the start of their day, and either one can be left out
    // by itself.
    if (cr.inicio)
        mais(c::NaoFaturadosDesde, "DataDeEmissaoInicio", QDateTime(*cr.inicio, QTime(0, 0)), data::FieldType::DateTime);
    if (cr.fim)
        mais(c::NaoFaturadosAte, "DataDeEmissaoFim", QDateTime(*cr.fim, QTime(0, 0)), data::FieldType::DateTime);
    if (!cr.filial.isEmpty())
        mais(c::NaoFaturadosDaFilial, "FilialLancamento", cr.filial);
    // Tested for presence and not for emptiness, unlike the text criteria around it: a code that
    // is set but empty would still filter.
    if (cr.bloqueio)
        mais(c::NaoFaturadosDoBloqueio, "CodigoDeBloqueio", cr.bloqueio->left(3));
    // With baseCnpj only the root is compared: the first ten characters of "12.345.678/0001-95"
    // give "12.345.678", which takes in all branches of that company. The count relies on the
    // punctuation being in the text.
    if (!cr.porVendedor && cr.umCliente) {
        if (cr.baseCnpj)
            mais(c::NaoFaturadosDaRaiz, "RaizDoCnpj", cr.cnpj.left(10));
        else
            mais(c::NaoFaturadosDoCliente, "CnpjResponsavelPeloFrete", cr.cnpj.trimmed());
    }
    // One fragment needs two parameters here, so the mais helper, which adds a single one, is not
    // used.
    if (cr.porVendedor && cr.umVendedor) {
        s.sql += QLatin1String(c::NaoFaturadosDoVendedor);
        s.params.append({QStringLiteral("Filial"), cr.filialDoVendedor});
        s.params.append({QStringLiteral("Vendedor"), cr.vendedor});
    }
    if (!cr.servico.isEmpty())
        mais(c::NaoFaturadosDoServico, "Servico", cr.servico);
    // These two criteria apply to the client report only. For salesmen they are ignored even when
    // filled in, and the page header leaves out their captions too.
    if (!cr.porVendedor) {
        if (!cr.portador.isEmpty())
            mais(c::NaoFaturadosDoPortador, "Portador", cr.portador);
        if (!cr.cifFob.isEmpty())
            mais(c::NaoFaturadosDoFrete, "CifFob", cr.cifFob.left(3));
    }
    s.sql += QLatin1String(cr.porVendedor ? c::NaoFaturadosOrdemVendedor : c::NaoFaturadosOrdemCliente);
    return s;
}

// Gives the period caption of the page header. The case with both dates comes first, because the
// two single tests after it would also match.
QString periodoNaoFaturados(const std::optional<QDate> &inicio, const std::optional<QDate> &fim)
{
    if (inicio && fim)
        return QStringLiteral("PERIODO DE ") + text::dateToStr(*inicio) + QStringLiteral(" A ") + text::dateToStr(*fim);
    if (inicio)
        return QStringLiteral("PERIODO A PARTIR DE ") + text::dateToStr(*inicio);
    if (fim)
        return QStringLiteral("PERIODO ATE ") + text::dateToStr(*fim);
    return QStringLiteral("PERIODO - NAO INFORMADO");
}

// Shared by the Configurar button and by Imprimir, so both work on the same page settings. The
// width of 157 matches the dashed rules that imprimeNaoFaturados draws, so the two belong together
// when the layout changes.
print::TextSettings folhaNaoFaturados()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S20cpp, 66, 157, QString::fromUtf8("Relatório de Conhecimento não Faturados"));
    s.printer = print::PrinterModel::Rima;
    s.testPort = false;
    s.useSpooler = true;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    return s;
}

// Walks the rows once, keeping the next free row of the page in L. The lambdas share L, the page
// number and the column indexes by reference, so a call to cabecalho in the middle of the loop
// moves the position for the code that follows. passo, when given, is called once for each row
// printed.
void imprimeNaoFaturados(print::TextJob &job, const data::DataPacket &linhas, bool porVendedor, const CabecalhoNaoFaturados &cab,
                         const std::function<void()> &passo)
{
    using print::Bold;
    // Columns are looked up by name once, before the loop. The client and salesman layouts use
    // different columns, so an index may be negative; texto and numero then give an empty string
    // or zero.
    const auto i = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    const int iCnpj = i("Cnpj"), iRazao = i("RazaoSocial"), iCobranca = i("Cobranca"), iDescricao = i("Descricao"),
              iServico = i("DescricaoDoServico"), iEmissao = i("DataDeEmissao"), iOrigem = i("FilialOrigem"), iSigla = i("Sigla"),
              iConhecimento = i("Conhecimento"), iDesconto = i("DESCONTO"), iFrete = i("FreteTotal"), iFilialV = i("FilialVendedor"),
              iVendedor = i("Vendedor"), iComissao = i("ComissaoCV"), iCnpjV = i("CnpjVendedor"), iNomeV = i("NomeDoVendedor");
    const auto texto = [](const data::Row &r, int k) { return k < 0 ? QString() : r.value(k).toString(); };
    const auto numero = [](const data::Row &r, int k) { return k < 0 ? 0.0 : r.value(k).toDouble(); };
    int pagina = 1, L = 8;
    bool primeiraPagina = true;
    const auto cabecalho = [&] {
        // The job already stands on its first page, so only later calls ask for a new page and
        // raise the page number.
        if (!primeiraPagina) {
            job.newPage();
            ++pagina;
        }
        primeiraPagina = false;
        job.print(1, 1, QString(158, u'-'));
        job.print(2, 1, cab.razaoSocial, Bold);
        job.print(2, 65, QStringLiteral("CONHECIMENTO(S) NAO FATURAMENTO(S)"), Bold);
        if (!porVendedor)
            job.print(2, 110, cab.cifFob, Bold);
        job.print(2, 148, text::dateToStr(cab.hoje), Bold);
        job.print(3, 1, cab.bloqueio, Bold);
        job.print(3, 65, cab.periodo, Bold);
        if (!porVendedor)
            job.print(3, 110, cab.servico, Bold);
        job.print(4, 1, cab.filial, Bold);
        if (porVendedor) {
            job.print(4, 65, cab.vendedor, Bold);
            job.print(4, 115, cab.servico, Bold);
        } else {
            job.print(4, 65, cab.cliente, Bold);
            job.print(4, 110, cab.portador, Bold);
        }
        job.print(4, 149, QStringLiteral("PAGINA"), Bold);
        job.printNumber(4, 155, QStringLiteral("###"), pagina, Bold);
        job.print(5, 1, QString(157, u'-'));
        job.print(6, 1,
                  porVendedor ? QStringLiteral("VENDEDOR              CLIENTE                           TIPO BLOQUEIO        SERVICO EMISSAO  "
                                               "ORIGEM CTRC          %COM      COMISSAO    DESCONTO       FRETE")
                              : QStringLiteral("CNPJ                  CLIENTE                    COBRANCA TIPO BLOQUEIO           SERVICO "
                                               "EMISSAO      ORIGEM   CTRC             DESCONTO               FRETE"),
                  Bold);
        job.print(7, 1, QString(157, u'-'));
        // The header fills rows 1 to 7, so details start at row 8. The loop also uses L == 8 as
        // the sign that a page has just begun.
        L = 8;
    };
    const int colDesconto = porVendedor ? 138 : 130;
    // The salesman key joins branch and code, with a separator so that "1" and "23" cannot be
    // taken for "12" and "3".
    const auto chave = [&](const data::Row &r) {
        return porVendedor ? texto(r, iFilialV) + u'|' + texto(r, iVendedor) : texto(r, iCnpj);
    };
    // Prints on the same row as the group's first detail and so does not advance L. With a
    // two-character branch and a three-character code, the salesman text takes 2 + 1 + 3 + 1 + 13
    // = 20 columns and ends before the client name at column 23.
    const auto cabecalhoDoGrupo = [&](const data::Row &r) {
        if (porVendedor) {
            // A row whose salesman CNPJ is blank is printed under a fixed label, with zeros in
            // place of branch and code.
            job.print(L, 1, texto(r, iCnpjV).trimmed().isEmpty()
                                ? QStringLiteral("00-000-SEM VENDEDOR")
                                : texto(r, iFilialV) + u'-' + texto(r, iVendedor) + u'-' + texto(r, iNomeV).left(13));
        } else {
            job.print(L, 1, texto(r, iCnpj));
            job.print(L, 23, texto(r, iRazao).left(24));
            job.print(L, 50, texto(r, iCobranca).left(8));
        }
    };
    // Sums ending in G belong to the current group and are cleared after its subtotal; those
    // ending in T run through the whole report.
    double freteG = 0, descontoG = 0, comissaoG = 0, freteT = 0, descontoT = 0, comissaoT = 0;
    cabecalho();
    for (qsizetype n = 0; n < linhas.rows.size(); ++n) {
        const data::Row &r = linhas.rows[n];
        const bool novoGrupo = n == 0 || chave(r) != chave(linhas.rows[n - 1]);
        // Row 63 is the last one for details. A new group needs no test here, because the end of
        // the previous group has already turned the page if L had reached 64.
        if (!novoGrupo && L > 63)
            cabecalho();
        // The group's identification is repeated at the top of a page when the group continues
        // there, not just on its first row.
        if (novoGrupo || L == 8)
            cabecalhoDoGrupo(r);
        const double frete = numero(r, iFrete), desconto = numero(r, iDesconto);
        const QString origem = texto(r, iOrigem) + u'-' + texto(r, iSigla).left(3);
        const QString emissao = text::formatDateTime(u"dd/mm/yy", r.value(iEmissao).toDateTime());
        if (porVendedor) {
            // The commission is a percentage of the freight after discount: freight 1000, discount
            // 100 and a rate of 5 give 5 * 900 / 100 = 45.
            const double comissao = numero(r, iComissao) * (frete - desconto) / 100.0;
            job.print(L, 23, texto(r, iRazao).left(32));
            job.print(L, 57, texto(r, iDescricao).left(20));
            job.print(L, 78, texto(r, iServico).left(7));
            job.print(L, 86, emissao);
            job.print(L, 95, origem);
            job.print(L, 102, texto(r, iConhecimento));
            job.printNumber(L, 114, QStringLiteral("##0.00"), numero(r, iComissao));
            job.printNumber(L, 122, QStringLiteral("#,###,##0.00"), comissao);
            comissaoG += comissao;
            comissaoT += comissao;
        } else {
            job.print(L, 59, texto(r, iDescricao).left(22));
            job.print(L, 83, texto(r, iServico).left(7));
            job.print(L, 91, emissao);
            job.print(L, 104, origem);
            job.print(L, 113, texto(r, iConhecimento));
        }
        // A zero discount leaves its column blank on detail rows, and the subtotal does the same;
        // the grand total prints it in any case.
        if (desconto > 0)
            job.printNumber(L, colDesconto, QStringLiteral("#,##0.00"), desconto);
        job.printNumber(L, 146, QStringLiteral("#,###,##0.00"), frete);
        freteG += frete;
        descontoG += desconto;
        freteT += frete;
        descontoT += desconto;
        ++L;
        if (passo)
            passo();
        // Looks ahead to the next row. The size test comes first, so the last row closes its group
        // without reading past the end.
        const bool fimDoGrupo = n + 1 == linhas.rows.size() || chave(linhas.rows[n + 1]) != chave(r);
        if (!fimDoGrupo)
            continue;
        // The subtotal block takes three rows from L: a rule, the sums and a full-width rule.
        // After a detail on row 63 it fills rows 64 to 66, which is why details stop where they
        // do.
        job.print(L, 113, QString(45, u'-'), Bold);
        job.print(L + 1, 113, QStringLiteral("SUB-TOTAIS"), Bold);
        if (descontoG > 0)
            job.printNumber(L + 1, colDesconto, QStringLiteral("#,##0.00"), descontoG, Bold);
        if (porVendedor)
            job.printNumber(L + 1, 126, QStringLiteral("#,##0.00"), comissaoG, Bold);
        job.printNumber(L + 1, 146, QStringLiteral("#,###,##0.00"), freteG, Bold);
        // Cleared before the next row is read, or the next group would start with this one's sums.
        freteG = descontoG = comissaoG = 0;
        job.print(L + 2, 1, QString(157, u'-'));
        L += 3;
        // Turning the page here also covers the last group, so the grand total that follows starts
        // on row 63 at the latest and keeps its two rows together.
        if (L >= 64)
            cabecalho();
    }
    job.print(L, 113, QStringLiteral("TOTAL GERAL"), Bold);
    job.printNumber(L, colDesconto, QStringLiteral("#,##0.00"), descontoT, Bold);
    if (porVendedor)
        job.printNumber(L, 126, QStringLiteral("#,##0.00"), comissaoT, Bold);
    job.printNumber(L, 146, QStringLiteral("#,###,##0.00"), freteT, Bold);
    job.print(L + 1, 113, QStringLiteral("SALDO A FATURAR"), Bold);
    // In the client layout comissaoT stays at zero, so the balance is freight less discount. In
    // the salesman layout commission is taken off too: 1000 - 100 - 45 = 855.
    job.printNumber(L + 1, 146, QStringLiteral("#,###,##0.00"), freteT - descontoT - comissaoT, Bold);
}

// Builds the screen and fills its lists from the database on the way, so m_licenca has to be
// settled in the initializer list: the given broker, or the shared licence connection when it is
// null.
TForm_RelatorioConhecimentoNaoFaturadosNovo::TForm_RelatorioConhecimentoNaoFaturadosNovo(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelatorioConhecimentoNaoFaturadosNovo"), t("Conhecimentos não Faturado"), parent,
                             {QStringLiteral("Ajuda")}),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    BitBtn_Imprimir->setToolTip(t("Imprimir Relatório"));
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Movimento = registers::novoDataSet(this, "ClientDataSet_Movimento", m_licenca, geral);
    ClientDataSet_FaturamentoBloqueio =
        registers::novoDataSet(this, "ClientDataSet_FaturamentoBloqueio", m_licenca, geral, QLatin1String(c::BloqueiosDoFaturamento));
    ClientDataSet_Geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_licenca, geral);
    BitBtn_Configurar = registers::novoBotao(this, "BitBtn_Configurar", QStringLiteral("Configurar"), QStringLiteral("Configurar Impressora"));
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [] {
        print::TextJob job(folhaNaoFaturados());
        job.setup();
    });
    const auto combo = [&](const char *nome) {
        auto *cb = new QComboBox(this);
        cb->setObjectName(QLatin1String(nome));
        return cb;
    };
    const shell::TConfig &cfg = shell::Config();
    ComboBox_Filial = combo("ComboBox_Filial");
    ComboBox_Filial->addItem(QStringLiteral("TODAS"));
    // Entries read as code, joiner and description. Imprimir cuts the code back out by length, two
    // characters for branch and service and three for blocking code and portador, so the codes
    // must come first and have those widths.
    ComboBox_Filial->addItems(primeiraColuna(QLatin1String(c::FiliaisNaoFaturados), {{QStringLiteral("Filial"), QStringLiteral("FR")}},
                                             QStringLiteral("-")));
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    CheckBox_Inicio = new QCheckBox(this);
    CheckBox_Inicio->setObjectName(QStringLiteral("CheckBox_Inicio"));
    CheckBox_Inicio->setChecked(true);
    CheckBox_Fim = new QCheckBox(this);
    CheckBox_Fim->setObjectName(QStringLiteral("CheckBox_Fim"));
    CheckBox_Fim->setChecked(true);
    connect(CheckBox_Inicio, &QCheckBox::toggled, DateTimePicker_Inicio, &QWidget::setEnabled);
    connect(CheckBox_Fim, &QCheckBox::toggled, DateTimePicker_Fim, &QWidget::setEnabled);
    ComboBox_Bloqueio = combo("ComboBox_Bloqueio");
    if (instalacao::naoFaturadosNoRelatorio(cfg))
        ComboBox_Bloqueio->addItem(t("NÃO FATURADOS"));
    ComboBox_Bloqueio->addItem(QStringLiteral("TODOS"));
    ComboBox_Bloqueio->addItems(primeiraColuna(QLatin1String(c::BloqueiosDoFaturamento), {}, QStringLiteral("  ")));
    ComboBox_Bloqueio->setCurrentIndex(ComboBox_Bloqueio->count() > 1 ? 1 : 0);
    ComboBox_Cliente = combo("ComboBox_Cliente");
    // The positions carry meaning: MostraPaineis and Imprimir test for 1 and 3, and Imprimir
    // treats 2 and above as the salesman report. A new entry in the middle would shift all of
    // them.
    ComboBox_Cliente->addItems({QStringLiteral("TODOS OS CLIENTES"), QStringLiteral("POR CLIENTE"), QStringLiteral("TODOS OS VENDEDORES"),
                                QStringLiteral("POR VENDEDOR")});
    Panel_Cliente = new QWidget(this);
    Panel_Cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    auto *pc = new QHBoxLayout(Panel_Cliente);
    MaskEdit_Cliente = new ui::MaskEdit(Panel_Cliente);
    MaskEdit_Cliente->setObjectName(QStringLiteral("MaskEdit_Cliente"));
    MaskEdit_Cliente->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    Edit_RazaoSocial = new QLineEdit(Panel_Cliente);
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    CheckBox_Base = new QCheckBox(QStringLiteral(" Base CNPJ"), Panel_Cliente);
    CheckBox_Base->setObjectName(QStringLiteral("CheckBox_Base"));
    BitBtn_Procurar = registers::novoBotao(Panel_Cliente, "BitBtn_Procurar", QStringLiteral("..."), t("Pesquisa por Razão Social do Cliente"));
    pc->setContentsMargins(0, 0, 0, 0);
    pc->addWidget(new QLabel(QStringLiteral("Cnpj Cliente"), Panel_Cliente));
    pc->addWidget(MaskEdit_Cliente);
    pc->addWidget(Edit_RazaoSocial, 1);
    pc->addWidget(CheckBox_Base);
    pc->addWidget(BitBtn_Procurar);
    Panel_Vendedor = new QWidget(this);
    Panel_Vendedor->setObjectName(QStringLiteral("Panel_Vendedor"));
    auto *pv = new QHBoxLayout(Panel_Vendedor);
    // In spite of its name this is a plain line edit without a mask. Imprimir reads it by
    // position, so it expects two characters of branch, one separator and three of code.
    MaskEdit_CodigoDoVendedor = new QLineEdit(Panel_Vendedor);
    MaskEdit_CodigoDoVendedor->setObjectName(QStringLiteral("MaskEdit_CodigoDoVendedor"));
    Edit_NomeDoVendedor = new QLineEdit(Panel_Vendedor);
    Edit_NomeDoVendedor->setObjectName(QStringLiteral("Edit_NomeDoVendedor"));
    Edit_NomeDoVendedor->setReadOnly(true);
    BitBtn1 = registers::novoBotao(Panel_Vendedor, "BitBtn1", QStringLiteral("..."));
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(new QLabel(QStringLiteral("Vendedor"), Panel_Vendedor));
    pv->addWidget(MaskEdit_CodigoDoVendedor);
    pv->addWidget(Edit_NomeDoVendedor, 1);
    pv->addWidget(BitBtn1);
    ComboBox_Servico = combo("ComboBox_Servico");
    ComboBox_Servico->addItem(QStringLiteral("TODOS"));
    ComboBox_Servico->addItems(primeiraColuna(QLatin1String(c::ServicosNaoFaturados), {}, QStringLiteral("-")));
    ComboBox_Portador = combo("ComboBox_Portador");
    ComboBox_Portador->addItem(QStringLiteral("TODOS"));
    ComboBox_Portador->addItems(primeiraColuna(QLatin1String(c::PortadoresNaoFaturados),
                                               {{QStringLiteral("Empresa"), cfg.Empresa}, {QStringLiteral("Filial"), cfg.Filial}},
                                               QStringLiteral("-")));
    ComboBox_CifFob = combo("ComboBox_CifFob");
    ComboBox_CifFob->addItems({QStringLiteral("TODOS"), QStringLiteral("CIF"), QStringLiteral("FOB")});
    ProgressBar_Impressao = new QProgressBar(this);
    ProgressBar_Impressao->setObjectName(QStringLiteral("ProgressBar_Impressao"));
    ProgressBar_Impressao->setValue(0);

    QFormLayout *f = criterios();
    f->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    auto *datas = new QHBoxLayout;
    datas->addWidget(CheckBox_Inicio);
    datas->addWidget(DateTimePicker_Inicio);
    datas->addWidget(CheckBox_Fim);
    datas->addWidget(DateTimePicker_Fim);
    f->addRow(QStringLiteral("Inicial / Fim"), datas);
    f->addRow(QStringLiteral("Codigo de Bloqueio"), ComboBox_Bloqueio);
    f->addRow(t("Tipo de Relatório"), ComboBox_Cliente);
    f->addRow(Panel_Cliente);
    f->addRow(Panel_Vendedor);
    f->addRow(t("Tipo de Serviço"), ComboBox_Servico);
    f->addRow(QStringLiteral("Portador"), ComboBox_Portador);
    f->addRow(QStringLiteral("CIF/FOB"), ComboBox_CifFob);
    f->addRow(ProgressBar_Impressao);
    f->addRow(BitBtn_Configurar);

    connect(ComboBox_Cliente, &QComboBox::currentIndexChanged, this, [this] { MostraPaineis(); });
    connect(MaskEdit_Cliente, &QLineEdit::editingFinished, this, [this] { ClienteExit(); });
    // Setting text from code does not raise editingFinished, so ClienteExit does not run after a
    // pick and the name has to be filled in here as well.
    connect(BitBtn_Procurar, &QPushButton::clicked, this, [this] {
        QString razao, cnpj;
        shell::TForm_PesquisaCliente::SelecionaCliente(razao, cnpj);
        MaskEdit_Cliente->setText(cnpj);
        Edit_RazaoSocial->setText(razao);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        QString nome, codigo;
        registers::TForm_PesquisaVendedor::SelecionaVendedor(nome, codigo);
        MaskEdit_CodigoDoVendedor->setText(codigo);
        Edit_NomeDoVendedor->setText(nome);
    });
    resize(720, 420);
    // The list was filled before its signal was connected, so the panels are set once by hand to
    // match the initial choice.
    MostraPaineis();
}

// Turns the first two columns of each row into one list entry. On a remote error the message is
// shown and an empty list comes back, so the screen still opens with just its fixed entries.
QStringList TForm_RelatorioConhecimentoNaoFaturadosNovo::primeiraColuna(const QString &sql, const data::Params &params, const QString &juncao)
{
    QStringList itens;
    try {
        const data::DataPacket p = registers::consulta(m_licenca, sql, params);
        for (const data::Row &r : p.rows)
            itens << r.value(0).toString() + juncao + r.value(1).toString();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    return itens;
}

// Shows the client panel only for POR CLIENTE and the salesman panel only for POR VENDEDOR; the
// two choices that take everyone hide both.
void TForm_RelatorioConhecimentoNaoFaturadosNovo::MostraPaineis()
{
    Panel_Cliente->setVisible(ComboBox_Cliente->currentIndex() == 1);
    Panel_Vendedor->setVisible(ComboBox_Cliente->currentIndex() == 3);
}

void TForm_RelatorioConhecimentoNaoFaturadosNovo::ClienteExit()
{
    // The box is rewritten before the query, because the query takes its parameter from the box
    // and must see the converted number.
    MaskEdit_Cliente->setText(shell::CpfDoTextoDoCnpj(MaskEdit_Cliente->text()));
    try {
        const data::DataPacket p =
            registers::consulta(m_licenca, QLatin1String(c::RazaoDoClienteNaoFaturados), {{QStringLiteral("P0"), MaskEdit_Cliente->text()}});
        // An unknown number clears the name without a message, so the name of an earlier client
        // does not stay beside it.
        Edit_RazaoSocial->setText(p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Works in a fixed order: check the screen, gather criteria, load the rows, build the captions,
// then print. Each stage can end the run, and the print job is created only once there are rows to
// print.
void TForm_RelatorioConhecimentoNaoFaturadosNovo::Imprimir()
{
    if (ComboBox_Bloqueio->currentText().isEmpty()) {
        ui::showMessage(t("Favor Escolher uma opção de Bloqueio"));
        return;
    }
    const int tipo = ComboBox_Cliente->currentIndex();
    // A masked box may hold punctuation with nothing typed, so the test is for at least one digit
    // and not for empty text.
    bool temDigito = false;
    for (QChar ch : MaskEdit_Cliente->text())
        temDigito = temDigito || ch.isDigit();
    if (tipo == 1 && !temDigito) {
        ui::showMessage(t("Favor Escolher um Cliente ou Desmarque essa opção para a impressão de todos os Clietnes!"));
        return;
    }
    const auto todos = [](const QComboBox *cb) {
        const QString s = cb->currentText();
        return s == QLatin1String("TODOS") || s == QLatin1String("TODAS");
    };
    CriteriosNaoFaturados cr;
    // Positions 2 and 3 are the two salesman reports, for all of them and for a single one.
    cr.porVendedor = tipo >= 2;
    if (CheckBox_Inicio->isChecked())
        cr.inicio = DateTimePicker_Inicio->date();
    if (CheckBox_Fim->isChecked())
        cr.fim = DateTimePicker_Fim->date();
    if (!todos(ComboBox_Filial))
        cr.filial = ComboBox_Filial->currentText().left(2);
    if (!todos(ComboBox_Bloqueio))
        cr.bloqueio = ComboBox_Bloqueio->currentText().left(3);
    cr.umCliente = tipo == 1;
    // The client and salesman fields are copied whatever the report type; umCliente and umVendedor
    // decide whether the query uses them.
    cr.baseCnpj = CheckBox_Base->isChecked();
    cr.cnpj = MaskEdit_Cliente->text();
    cr.umVendedor = tipo == 3;
    // From "01-234" this takes "01" as the branch and, skipping the separator at position 2, "234"
    // as the code.
    cr.filialDoVendedor = MaskEdit_CodigoDoVendedor->text().mid(0, 2);
    cr.vendedor = MaskEdit_CodigoDoVendedor->text().mid(3, 3);
    if (!todos(ComboBox_Servico))
        cr.servico = ComboBox_Servico->currentText().left(2);
    if (!todos(ComboBox_Portador))
        cr.portador = ComboBox_Portador->currentText().left(3);
    if (!todos(ComboBox_CifFob))
        cr.cifFob = ComboBox_CifFob->currentText().left(3);
    const Selecao s = selecaoNaoFaturados(cr);
    if (!abre(ClientDataSet_Movimento, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Registros")))
        return;
    const data::DataPacket linhas = ClientDataSet_Movimento->data();
    const auto passo = shell::passosDoProgresso(ProgressBar_Impressao, int(linhas.rows.size()));
    // An empty result ends here, so imprimeNaoFaturados is not asked to print a report made only
    // of a header and zero totals.
    if (linhas.rows.isEmpty()) {
        semResultado(t("Não há Conhecimentos para os dados informado!"));
        return;
    }
    // The captions come from the same controls as the criteria, so that each page header states
    // the filters the rows were read with.
    CabecalhoNaoFaturados cab;
    cab.razaoSocial = shell::Config().RazaoSocial;
    cab.hoje = QDate::currentDate();
    cab.cifFob = todos(ComboBox_CifFob) ? QStringLiteral("CIF/FOB - TODOS OS TIPOS DE FRETE")
                                        : QStringLiteral("CIF/FOB - SOMENTE FRETE ") + ComboBox_CifFob->currentText().left(20).trimmed();
    cab.bloqueio = QStringLiteral("TIPO BLOQUEIO ") + ComboBox_Bloqueio->currentText().trimmed();
    cab.periodo = periodoNaoFaturados(cr.inicio, cr.fim);
    cab.servico = todos(ComboBox_Servico) ? QStringLiteral("SERVICO - TODOS OS SERVICOS")
                                          : QStringLiteral("SERVICO - ") + ComboBox_Servico->currentText().left(13).trimmed();
    cab.filial = QStringLiteral("FILIAL DE ORIGEM ") + ComboBox_Filial->currentText().trimmed();
    const QString razao = Edit_RazaoSocial->text().left(30).trimmed();
    // A base CNPJ report also prints the root, since the name alone belongs to just one of the
    // clients it may cover.
    cab.cliente = tipo != 1 ? QStringLiteral("CLIENTE - TODOS OS CLIENTES")
                  : cr.baseCnpj ? QStringLiteral("CLIENTE - ") + razao + QStringLiteral(" - BASE CNPJ -> ") + cr.cnpj.left(10)
                                : QStringLiteral("CLIENTE - ") + razao;
    cab.vendedor = tipo == 3 ? QStringLiteral("VENDEDOR - ") + Edit_NomeDoVendedor->text().left(30).trimmed()
                             : QStringLiteral("VENDEDOR - TODOS OS VENDEDORES");
    cab.portador = todos(ComboBox_Portador) ? QStringLiteral("PORTADOR - TODOS OS PORTADORES")
                                            : QStringLiteral("PORTADOR - ") + ComboBox_Portador->currentText().left(20).trimmed();
    print::TextJob job(folhaNaoFaturados());
    job.open();
    // When setup returns false the job is abandoned instead of closed, before any line has been
    // written to it.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeNaoFaturados(job, linhas, cr.porVendedor, cab, passo);
    job.close();
}

} // namespace cv::billing::relatorios
