/*
 * Turns the criteria picked on a screen into a printed list of DAEs. MontaRelatorio is the path
 * through it: selecao() copies the controls and the company configuration into one
 * SelecaoDaListaDeDae, consultaDaListaDeDae makes a statement with bound values from it, a local
 * dataset opens that, and TForm_RelatorioDAERel lays out the rows. The same selection feeds the
 * statement and the printed header, so the heading describes the rows under it. Combo box
 * positions are read as enum values and flags, which makes the order of their items part of the
 * logic.
 */
#include "tax/dae/RelatorioDae.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "shell/PesquisaCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace cv::tax::dae {

using data::Param;
using print::ReportItem;

namespace {

// The literals hold accented Portuguese in UTF-8; read as Latin-1, which is enough for the plain
// column names, a letter such as "ç" would come out as two wrong characters.
QString tx(const char *t) { return QString::fromUtf8(t); }

// The root a consignee shares with its other branches: the formatted CNPJ's first ten
// characters, eight digits with their two dots.
QString raizDoCnpj(const QString &mascarado) { return mascarado.left(10); }

}  // namespace

// The parameters must match the placeholders of listaDeDae, so both follow the same choices. Open
// DAEs by issue date for the root 12.345.678 give Situacao=ABERTO, the Inicio and Fim of the
// Emissao condition and CnpjBase=12.345.678; CnpjDestinatario is then neither in the text nor
// among the values. A new condition in listaDeDae needs its value added here under the same case.
shell::ConsultaDoRelatorio consultaDaListaDeDae(const SelecaoDaListaDeDae &s)
{
    // The base tick counts only when one consignee is chosen. Its check box keeps its state while
    // the panel is hidden, so testing umDestinatario first stops an old tick from narrowing a list
    // meant for every consignee.
    const DestinatarioDaLista d = !s.umDestinatario ? DestinatarioDaLista::Todos : s.base ? DestinatarioDaLista::MesmaBase : DestinatarioDaLista::Um;
    shell::ConsultaDoRelatorio q;
    q.sql = listaDeDae(s.situacao, s.porPagamento, d);
    // The branch arrives as the combo box entry with its code in front: "01 MATRIZ" gives "01".
    // TipoDeContato belongs to the join and not to the where, so a consignee without such a
    // contact keeps its DAE in the list.
    q.params = {Param{tx("TipoDeContato"), tx("TELEFONE COMERCIAL")}, Param{tx("Filial"), s.filial.left(2)}};
    // Indexed by SituacaoDaLista, so the order follows the enum: Pagas 0, Abertas 1, Canceladas 2.
    // Todas is 3, one past the end; the test below keeps it from being looked up, and that form of
    // the statement has no Situacao placeholder.
    static const char *const situacoes[] = {Pago, Aberto, Cancelado};
    if (s.situacao != SituacaoDaLista::Todas)
        q.params << Param{tx("Situacao"), QLatin1String(situacoes[int(s.situacao)])};
    // Both forms of the date condition use the same two names, so the period is bound alike
    // whether the column is DataDepagto or Emissao.
    q.params << shell::parametrosDoPeriodo(s.inicio, s.fim, tx("Inicio"), tx("Fim"));
    // the typed CNPJ is a value of the statement, never a part of its text
    if (d == DestinatarioDaLista::MesmaBase)
        q.params << Param{tx("CnpjBase"), raizDoCnpj(s.cnpj)};
    else if (d == DestinatarioDaLista::Um)
        q.params << Param{tx("CnpjDestinatario"), s.cnpj.trimmed()};
    return q;
}

// The cursor of daes runs through the rows for the totals and moves again during layout, so a
// caller can't rely on its position afterwards. The bands are only described at first; the pages
// are made by prepare() at the end.
print::PageDocument TForm_RelatorioDAERel(data::ClientDataSet &daes, const SelecaoDaListaDeDae &s)
{
    print::Report r;
    // Landscape A4 is 297 mm wide; less 10 mm on each side that leaves 277, the length of the
    // rules drawn below and the right limit of the last column (246 + 31).
    r.setup = print::PageSetup::a4(true);
    r.setup.marginsMm = {10, 10, 10, 10};
    r.setup.title = tx("Relação de DAE (Documento de Arrecadação Estadual)");
    r.setClock(s.impressoEm);
    // the title's two lines stop short of the stamp's box
    const print::FontSpec cabecalho{tx("Arial"), 8}, titulo{tx("Arial"), 9, true}, corpo{tx("Arial"), 7};
    print::FontSpec negrito = cabecalho;
    negrito.bold = true;
    // The text is 4 mm high, the same as the step between the header's lines from 11 to 31, so a
    // larger font needs both changed.
    const auto rotulo = [](QList<ReportItem> &itens, double x, double y, double largura, const QString &texto, const print::FontSpec &f,
                           Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
        ReportItem i = ReportItem::label(QString(), QRectF(x, y, largura, 4), texto, f);
        i.align = a;
        itens << i;
    };

    // every page: the title, the company and the selection, the column titles
    r.columnHeader = print::Band(print::BandType::ColumnHeader, 52);
    // Taken after the band was assigned: assigning columnHeader again later would throw away the
    // items added through this reference.
    QList<ReportItem> &ch = r.columnHeader.items;
    rotulo(ch, 2, 0, 186, tx("RELAÇÃO DE RECOLHIMENTOS DO ICMS POR ANTECIPAÇÃO OU SUBSTITUIÇÃO TRIBUTÁRIA DE RESPNSABILIDADE"), titulo);
    rotulo(ch, 2, 5, 200, tx("DAS TRANSPORTADORAS CREDENCIADAS"), titulo);
    ch << ReportItem::box(QRectF(190, 0, 45, 24));
    rotulo(ch, 190, 1, 45, tx("CARIMBO DA EMPRESA"), cabecalho, Qt::AlignHCenter | Qt::AlignTop);
    rotulo(ch, 2, 11, 120, s.empresa.trimmed(), negrito);
    rotulo(ch, 2, 15, 120, QStringList{s.tipoDeEndereco.trimmed(), s.endereco.trimmed(), s.numero.trimmed()}.join(u' ').trimmed(), cabecalho);
    rotulo(ch, 2, 19, 60, s.cidade.trimmed() + u' ' + s.uf.trimmed(), cabecalho);
    rotulo(ch, 2, 23, 60, tx("Incrição no CGF.: ") + s.cnpjEmpresa.trimmed(), cabecalho);
    rotulo(ch, 2, 27, 60, tx("OBS: Anexar fotocópias dos DAE's"), cabecalho);
    rotulo(ch, 2, 31, 62, tx("Impresso em ") + text::formatDateTime(u"dd/mm/yyyy hh:nn:ss", s.impressoEm), cabecalho);
    rotulo(ch, 64, 31, 60, tx("Usuário ") + s.login.trimmed(), cabecalho);
    rotulo(ch, 65, 11, 120,
           tx("Filial Emissão - ") + s.filial.trimmed() + tx(" - Período de - ") + text::dateToStr(s.inicio) + tx(" Até ") + text::dateToStr(s.fim),
           cabecalho);
    rotulo(ch, 65, 15, 120, tx("Tipo Rel-") + s.textoDoTipo, cabecalho);
    rotulo(ch, 65, 19, 120, tx("Filtro - DOC(s) ") + s.textoDoFiltro + tx(" - por data de ") + s.textoDaData, cabecalho);
    // The same two conditions that choose MesmaBase for the statement, so the root is printed just
    // when the rows are limited by it.
    if (s.umDestinatario && s.base)
        rotulo(ch, 153, 19, 40, tx("Base de CNPJ ") + raizDoCnpj(s.cnpj), cabecalho);
    rotulo(ch, 1, 38, 110, tx("DADOS DO DESTINATÁRIO"), negrito);
    rotulo(ch, 123, 38, 44, tx("NOTA FISCAL"), negrito);
    rotulo(ch, 169, 38, 100, tx("ICMS RECOLHIDO"), negrito);
    // The x positions repeat those of the fields below, for instance 33 for the name and 246 for
    // the identification, so moving a column means changing both. The two VALOR titles differ from
    // their fields' left edges because amounts are aligned right, ending at 135 + 30 = 165 and 228
    // + 16 = 244.
    const std::pair<double, const char *> colunas[] = {{1, "CNPJ"},     {33, "RAZÃO SOCIAL"}, {85, "MUNICÍPIO"},   {123, "NF-e"},
                                                       {152, "VALOR"},  {169, "DATA PAGTO"},  {195, "DATA"},       {210, "COD.RECEITA"},
                                                       {233, "VALOR"},  {246, "Nº IDENTIFICAÇÃO"}};
    for (const auto &[x, t] : colunas)
        rotulo(ch, x, 44, 30, tx(t), negrito);
    ch << ReportItem::line(QRectF(0, 49, 277, 0));

    // one line per DAE
    r.detail = print::Band(print::BandType::Detail, 4);
    const auto campo = [&](QList<ReportItem> &itens, double x, double largura, const char *nome, const char *formato = "",
                           Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
        ReportItem i = ReportItem::dataField(QString(), QRectF(x, 0, largura, 3.5), QLatin1String(nome), QLatin1String(formato), corpo);
        i.align = a;
        itens << i;
    };
    campo(r.detail.items, 1, 31, "CnpjDestinatario");
    campo(r.detail.items, 33, 51, "Destinatario");
    campo(r.detail.items, 85, 29, "Cidade");
    campo(r.detail.items, 115, 7, "Uf");
    campo(r.detail.items, 169, 25, "DataDepagto", "dd/mm/yyyy");
    campo(r.detail.items, 195, 14, "DataDeEmissao", "dd/mm/yyyy");
    campo(r.detail.items, 210, 20, "CodigoDaReceita", "", Qt::AlignHCenter | Qt::AlignTop);
    campo(r.detail.items, 228, 16, "ValorDaDAE", "0.00", Qt::AlignRight | Qt::AlignTop);
    campo(r.detail.items, 246, 31, "IdentificacaoDaDAE");
    // a CT-e without invoices still gets its (empty) invoice line
    print::Band semNotas(print::BandType::Child, 3.5);
    semNotas.name = tx("semNotas");
    // True lets the blank line print: when the nested set is missing or has no rows. It reads the
    // current row of daes through a reference, so it depends on the layout moving that same
    // dataset.
    semNotas.beforePrint = [&daes](print::Band &) {
        data::Field *n = daes.findField(tx("SQLDataSet_NFe"));
        return !n || !n->nestedDataSet() || n->nestedDataSet()->isEmpty();
    };
    r.detail.children << semNotas;

    print::SubDetail notas;
    // Repeats its band for the nested rows of the current DAE. Header and footer have no height,
    // so a DAE with two invoices takes 4 + 2 × 3.5 = 11 mm.
    notas.nestedField = tx("SQLDataSet_NFe");
    notas.header = print::Band(print::BandType::GroupHeader, 0);
    notas.footer = print::Band(print::BandType::GroupFooter, 0);
    notas.detail = print::Band(print::BandType::SubDetail, 3.5);
    campo(notas.detail.items, 123, 25, "NotaFiscal");
    campo(notas.detail.items, 135, 30, "ValorDaNota", "0.00", Qt::AlignRight | Qt::AlignTop);
    r.subDetails << notas;

    // the count and both totals over every selected DAE, as plain decimal text
    int registros = 0;
    double totalDae = 0, totalDaNota = 0;
    // The summary is made of fixed labels, so its numbers must be known before prepare() and are
    // added up in a pass of their own.
    for (daes.first(); !daes.eof(); daes.next()) {
        ++registros;
        totalDae += daes.fieldByName(tx("ValorDaDAE"))->asFloat();
        // This is the CT-e's own ValorDaNota, carried by the DAE row, and not a sum over the
        // nested invoices, whose column has the same name.
        totalDaNota += daes.fieldByName(tx("ValorDaNota"))->asFloat();
    }
    r.summary = print::Band(print::BandType::Summary, 8);
    r.summary.items << ReportItem::line(QRectF(0, 0.5, 277, 0));
    rotulo(r.summary.items, 1, 2, 20, tx("REGISTROS"), negrito);
    rotulo(r.summary.items, 22, 2, 20, QString::number(registros), negrito);
    rotulo(r.summary.items, 128, 2, 36, tx("R$ ") + text::floatToStr(totalDaNota), negrito);
    rotulo(r.summary.items, 210, 2, 34, tx("R$ ") + text::floatToStr(totalDae), negrito);

    r.pageFooter = print::Band(print::BandType::PageFooter, 5);
    r.pageFooter.items << ReportItem::systemData(QString(), QRectF(240, 1, 37, 4), print::SystemData::PageOfPages, tx("Página "));

    // The report gets the address of this local object, so prepare() has to finish before the
    // function returns.
    print::DataSetRowSource linhas(&daes);
    r.setData(&linhas);
    return r.prepare();
}

TForm_RelatorioDae::TForm_RelatorioDae(remote::ConnectionBroker *faturamento, QWidget *parent)
    : TelaDeRelatorio(tx("Form_RelatorioDae"), tx("Relação de DAE"), parent), m_faturamento(shell::brokerDaTela(faturamento, tx("Faturamento")))
{
    selecionaCliente = [](QString &razao, QString &cnpj) { shell::TForm_PesquisaCliente::SelecionaCliente(razao, cnpj); };
    const auto lista = [&](const char *nome, const char *rotulo, QStringList itens) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        criterios()->addRow(tx(rotulo), c);
        return c;
    };
    ComboBox_Filial = lista("ComboBox_Filial", "Filial", {});
    data::OpenRequest filiais;
    filiais.provider = QLatin1String(ProviderConsultaDae);
    filiais.commandText = QLatin1String(FiliaisDoDae);
    filiais.params = {Param{tx("Filial"), QString()}};   // every branch
    // The code goes first because consultaDaListaDeDae takes the first two characters of the entry
    // as the branch.
    for (const data::Row &row : m_faturamento->open(filiais).packet.rows)
        ComboBox_Filial->addItem(row.value(0).toString().trimmed() + u' ' + row.value(1).toString().trimmed());
    // selecao() casts the position to SituacaoDaLista, so these entries must stay in the enum's
    // order.
    ComboBox_Filtro = lista("ComboBox_Filtro", "Filtro", {tx("Pagas"), tx("Abertas"), tx("Canecadas"), tx("Todas")});
    painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(tx("Período"), painel->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final", tx("até")));
    ComboBox_UsarData = lista("ComboBox_UsarData", "Usar Data de ", {tx("Emissão DAE"), tx("Pagto DAE")});
    // Position 1 is the payment date, which selecao() turns into porPagamento; it is also the
    // default of the selection struct.
    ComboBox_UsarData->setCurrentIndex(1);
    ComboBox_TipoDeRelatorio = lista("ComboBox_TipoDeRelatorio", "Tipo de Relatório", {tx("Todos os Destinatário"), tx("Um Destinatário")});

    Panel_Cliente = new QWidget(this);
    Panel_Cliente->setObjectName(tx("Panel_Cliente"));
    auto *h = new QHBoxLayout(Panel_Cliente);
    h->setContentsMargins(0, 0, 0, 0);
    MaskEdit_Cnpj = new ui::MaskEdit(Panel_Cliente);
    MaskEdit_Cnpj->setObjectName(tx("MaskEdit_Cnpj"));
    MaskEdit_Cnpj->setEditMask(tx("99.999.999/9999-99"));
    Label_RazaoSocial = new QLabel(Panel_Cliente);
    Label_RazaoSocial->setObjectName(tx("Label_RazaoSocial"));
    SpeedButton_Cliente = new QPushButton(tx("..."), Panel_Cliente);
    SpeedButton_Cliente->setObjectName(tx("SpeedButton_Cliente"));
    SpeedButton_Cliente->setToolTip(tx("Pesquisa por Razão Social do Cliente"));
    CheckBox_Base = new QCheckBox(tx("Filtrar por  Base CNPJ"), Panel_Cliente);
    CheckBox_Base->setObjectName(tx("CheckBox_Base"));
    h->addWidget(new QLabel(tx("Cnpj Cliente"), Panel_Cliente));
    h->addWidget(MaskEdit_Cnpj);
    h->addWidget(Label_RazaoSocial, 1);
    h->addWidget(SpeedButton_Cliente);
    h->addWidget(CheckBox_Base);
    criterios()->addRow(QString(), Panel_Cliente);
    Panel_Cliente->setVisible(false);
    BitBtn_Imprimir->setToolTip(tx("Imprimir Relatório"));
    // activated fires on a user's choice even when the entry was already current, so picking the
    // single consignee again reopens the search, while a change made by code does not.
    connect(ComboBox_TipoDeRelatorio, &QComboBox::activated, this, &TForm_RelatorioDae::TipoDeRelatorioChange);
    connect(SpeedButton_Cliente, &QPushButton::clicked, this, &TForm_RelatorioDae::PesquisaCliente);
}

void TForm_RelatorioDae::TipoDeRelatorioChange()
{
    // Going back to all consignees only hides the panel. The CNPJ and the base tick stay in their
    // controls and are ignored by the statement.
    const bool um = ComboBox_TipoDeRelatorio->currentIndex() == 1;
    Panel_Cliente->setVisible(um);
    if (um)
        PesquisaCliente();
}

void TForm_RelatorioDae::PesquisaCliente()
{
    // Both texts start empty and are written back in any case, so a search that fills neither also
    // clears the client shown before.
    QString razao, cnpj;
    if (selecionaCliente)
        selecionaCliente(razao, cnpj);
    MaskEdit_Cnpj->setText(cnpj);
    Label_RazaoSocial->setText(razao);
}

SelecaoDaListaDeDae TForm_RelatorioDae::selecao() const
{
    const shell::TConfig &cfg = shell::Config();
    SelecaoDaListaDeDae s;
    s.filial = ComboBox_Filial->currentText();
    // currentIndex() is -1 when nothing is selected; raised to 0 it means Pagas and can't become a
    // negative index into the status array.
    s.situacao = SituacaoDaLista(std::max(0, ComboBox_Filtro->currentIndex()));
    s.textoDoFiltro = ComboBox_Filtro->currentText();
    s.inicio = painel->inicio->date();
    s.fim = painel->fim->date();
    s.porPagamento = ComboBox_UsarData->currentIndex() == 1;
    s.textoDaData = ComboBox_UsarData->currentText();
    s.umDestinatario = ComboBox_TipoDeRelatorio->currentIndex() == 1;
    s.textoDoTipo = ComboBox_TipoDeRelatorio->currentText();
    s.base = CheckBox_Base->isChecked();
    s.cnpj = MaskEdit_Cnpj->text();
    s.empresa = cfg.RazaoSocial;
    s.tipoDeEndereco = cfg.TipoDeEndereco;
    s.endereco = cfg.Endereco;
    s.numero = cfg.Numero;
    s.cidade = cfg.Cidade;
    s.uf = cfg.Uf;
    s.cnpjEmpresa = cfg.CnpjEmpresa;
    s.login = cfg.Login;
    // One reading of the clock serves both the report's clock and the "Impresso em" line, so the
    // two agree.
    s.impressoEm = QDateTime::currentDateTime();
    return s;
}

std::optional<print::PageDocument> TForm_RelatorioDae::MontaRelatorio()
{
    const SelecaoDaListaDeDae s = selecao();
    const shell::ConsultaDoRelatorio q = consultaDaListaDeDae(s);
    data::ClientDataSet ds;
    ds.setRemoteServer(m_faturamento);
    ds.setProviderName(QLatin1String(ProviderDae));
    ds.setCommandText(q.sql);
    for (const Param &p : q.params)
        ds.setParam(p.name, p.value);
    abreSobEspera(ds, tx("Aguarde! Pesquisando Base de Dados de DAE"));
    // No rows means a message and no document, so the layout is not run for an empty list.
    if (ds.isEmpty()) {
        semResultado(tx("Não há DAE para ser impresso com os dados informado.!"));
        return std::nullopt;
    }
    return TForm_RelatorioDAERel(ds, s);
}

void registraListaDeDae()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioDae"), [] { return new TForm_RelatorioDae; });
}

}  // namespace cv::tax::dae
