/*
 * Two screens about freight quotations: a printed list with totals per branch, and a bar chart of
 * how many were discarded, open or closed. For the list, the form's controls become a filter, the
 * filter becomes a select with named parameters, and the returned packet feeds a banded report
 * whose heading is written from that same filter. For the chart, three counts are fetched, kept in
 * the form and turned into a chart description used both on screen and on paper. The query and
 * report builders take all their input as arguments, so they work without the forms.
 */
#include "freight/telas/RelatorioCotacao.h"
#include "platform/ui/DateEdit.h"

#include "freight/telas/ItensDaConsulta.h"
#include "platform/data/DataPacket.h"
#include "platform/office/Chart.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cv::freight {

using data::Param;
using print::Band;
using print::BandType;
using print::FontSpec;
using print::ReportItem;

// Builds the text and its parameters side by side: each optional clause adds its placeholder and
// its parameter together. Parameters are appended in another order than their placeholders appear,
// so they have to be matched by name.
ConsultaMontada MontaConsultaDeCotacoes(const FiltroDeCotacoes &f)
{
    ConsultaMontada c;
    // FreteSomaItem adds up the items of one quotation. Inside the subselect the unqualified
    // FilialLancamento and Controle belong to CotacaoItem, and the Col. names tie them to the
    // outer row. The left joins keep quotations whose customer, branch or bill of lading isn't
    // found.
    c.sql = QStringLiteral(
        "Select Col.*, Cli.RazaoSocial, Cli.Cidade,Cli.Uf, FO.Sigla SiglaOrigem,FD.Sigla SiglaDestino,FE.Sigla SiglaEmitente, "
        "CTe.Filiallancamento FilialCTe,CTe.Conhecimento,CTe.FreteTotal FreteCTe, CTe.DataDeEmissao,  (Select SUM(FreteTotal) from "
        "CotacaoItem where Col.FilialLancamento=FilialLancamento and Col.Controle=Controle) as FreteSomaItem from Cotacao Col left join "
        "Cliente Cli on (Col.CnpjDoCliente=Cli.Cnpj) left join Filial FO on (Col.FilialOrigem=FO.Filial) left join Filial FD on "
        "(Col.FilialDestino=FD.Filial) left join Filial FE on (Col.FilialLancamento=FE.Filial) left join Conhecimento CTe on "
        "(Col.FilialLancamento=CTe.FilialCotacao and Col.Controle=CTe.ControleCotacao) ");
    // The closing date is used only with status "Fechada". That form filters on the bill's issue
    // date, and a comparison with NULL is never true, so quotations without a bill drop out
    // despite the left join. In the other form the period applies to the quotation's own date.
    const bool fechamento = f.situacao == QLatin1String("Fechada") && f.dataDeFechamento;
    c.sql += fechamento ? QStringLiteral("where Col.Filiallancamento like :Filiallancamento and CTe.DataDeEmissao>=:Inicio and "
                                         "CTe.DataDeEmissao<=:Fim and Col.Situacao like :Situacao ")
                        : QStringLiteral("where Col.Filiallancamento like :Filiallancamento and Col.Data>=:Inicio and Col.Data<=:Fim and "
                                         "Col.Situacao like :Situacao ");
    if (f.usuario != QLatin1String("Todos")) {
        c.sql += QStringLiteral(" and Col.Usuario=:Usuario ");
        c.params << Param{QStringLiteral("Usuario"), f.usuario.trimmed()};
    }
    // With the base option, the first 10 characters are matched as a prefix: "12.345.678/0001-90"
    // becomes "12.345.678%" and finds all establishments of that root. Otherwise the whole number
    // must be equal. A blank number takes in all customers.
    if (!f.cnpj.trimmed().isEmpty()) {
        c.sql += f.baseDeCnpj ? QStringLiteral(" and Col.CnpjDoCliente like :Cnpj ") : QStringLiteral(" and Col.CnpjDoCliente=:Cnpj ");
        c.params << Param{QStringLiteral("Cnpj"), f.baseDeCnpj ? f.cnpj.trimmed().left(10) + u'%' : f.cnpj.trimmed()};
    }
    // The report starts a new group whenever the branch changes, so rows of one branch must arrive
    // together.
    c.sql += QStringLiteral(" Order by Col.Filiallancamento, Data ");
    // "No restriction" is expressed by wildcards, so the where clause keeps one shape: an empty
    // branch becomes "%%" and "Todas" a run of %. A chosen status is put in upper case, "Fechada"
    // giving "FECHADA", and having no wildcard it then matches exactly.
    c.params << Param{QStringLiteral("Filiallancamento"), f.filial.isEmpty() ? QStringLiteral("%%") : f.filial.left(2)}
             << Param{QStringLiteral("Inicio"), QDateTime(f.inicio, QTime(0, 0)), data::FieldType::DateTime}
             // the whole last day counts
             << Param{QStringLiteral("Fim"), QDateTime(f.fim, QTime(23, 59, 59, 999)), data::FieldType::DateTime}
             << Param{QStringLiteral("Situacao"), f.situacao == QLatin1String("Todas") ? QString(20, u'%') : f.situacao.toUpper()};
    return c;
}

namespace {

// A missing row gives an empty text, so the expressions can be evaluated without a current record.
QString textoDaLinha(const print::RowSource *r, const char *campo) { return r ? r->value(QString::fromLatin1(campo)).toString().trimmed() : QString(); }

// Position and size are in millimetres within the band; `pt` is the font size in points.
ReportItem rotuloDoRelatorio(const QString &texto, double x, double y, double w, double h, double pt = 7, bool negrito = false)
{
    return ReportItem::label({}, QRectF(x, y, w, h), texto, FontSpec{QStringLiteral("Arial"), pt, negrito});
}

// Text computed from the current row when the band is printed. These items start at the top of
// their band with a height of 4 mm; a caller that needs another position moves the rectangle
// afterwards.
ReportItem expressaoDoRelatorio(double x, double w, std::function<QString(const print::RowSource *)> e, bool direita = false, bool negrito = false)
{
    ReportItem i;
    i.kind = ReportItem::Kind::Expression;
    i.rectMm = QRectF(x, 0, w, 4);
    i.expression = std::move(e);
    i.font = FontSpec{QStringLiteral("Arial"), 6.5, negrito};
    i.align = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    return i;
}

} // namespace

// Lays out the whole report and returns it unprinted. Only the address of `linhas` is kept, so the
// row source must outlive the report. The lambdas stored in it run later, while printing, which is
// why they capture copies and no locals by reference.
std::unique_ptr<print::Report> RelatorioDeCotacoes(print::PacketRowSource &linhas, const FiltroDeCotacoes &f, const QString &tituloFilial,
                                                   const QString &nomeDoCliente, const shell::TConfig &e, const QDateTime &agora)
{
    auto rep = std::make_unique<print::Report>();
    rep->setClock(agora);
    rep->setData(&linhas);
    rep->setup = print::PageSetup::a4(true);
    rep->setup.title = QStringLiteral("RELATÓRIO DE COTAÇÕES DE FRETE");
    // All positions are derived from the printable width, so right-aligned parts follow the page
    // setup.
    const double W = rep->setup.printableMm().width();
    struct Totais { double filial = 0, geral = 0; };
    // Held by shared_ptr because several stored expressions add to and read the same totals long
    // after this function has returned.
    auto totais = std::make_shared<Totais>();
    // The totals build up during a run, so they are zeroed at its start; otherwise printing the
    // same report a second time would add to the first run's sums.
    rep->beforePrint = [totais] { *totais = Totais{}; };
    auto dinheiro = [](double v) { return print::displayText(v, QStringLiteral("0.00")); };

    Band &cab = rep->columnHeader;
    cab.enabled = true;
    cab.items << rotuloDoRelatorio(e.RazaoSocial.trimmed(), 0, 0, W / 2, 5, 10, true)
              << rotuloDoRelatorio(QStringList{e.TipoDeEndereco.trimmed(), e.Endereco.trimmed(), e.Numero.trimmed()}.join(u' '), 0, 5, W / 2, 4)
              << rotuloDoRelatorio(e.Cidade.trimmed() + u' ' + e.Uf.trimmed(), 0, 9, W / 2, 4)
              << rotuloDoRelatorio(QStringLiteral("Impresso em ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm")), W - 60, 0, 60, 4)
              << ReportItem::systemData({}, QRectF(W - 60, 4, 60, 4), print::SystemData::PageNumber, QStringLiteral("Página "));
    ReportItem titulo = rotuloDoRelatorio(QStringLiteral("RELATÓRIO DE COTAÇÕES DE FRETE"), 0, 14, W, 5, 11, true);
    titulo.align = Qt::AlignHCenter | Qt::AlignTop;
    cab.items << titulo;
    // Repeats the condition of MontaConsultaDeCotacoes, so the heading names the date the rows
    // were really selected by. Both have to change together.
    const QString periodo = (f.situacao == QLatin1String("Fechada") && f.dataDeFechamento ? QStringLiteral("Fechamento  ") : QStringLiteral("Emissão     ")) +
                            f.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") + f.fim.toString(QStringLiteral("dd/MM/yyyy"));
    const QString cliente = f.cnpj.isEmpty() ? QStringLiteral("Clientes - Todos")
                                             : QStringLiteral("Cliente - ") + f.cnpj + QStringLiteral(" -  ") + nomeDoCliente;
    cab.items << rotuloDoRelatorio(periodo, 0, 20, W / 2, 4)
              << rotuloDoRelatorio(QStringLiteral("Cotações Emitidas na Filial ") + tituloFilial.left(30), 0, 24, W, 4)
              << rotuloDoRelatorio(cliente + QStringLiteral(" - Status da Cotação ") + f.situacao + QStringLiteral(" - Usuários ") + f.usuario, 0, 28, W, 4);
    struct Coluna { const char *titulo; const char *campo; double largura; bool direita; };
    // the widths leave room for the freight column at the right edge
    const QList<Coluna> colunas = {{"EMISSÃO", "Data", 18, false},      {"COTAÇÃO", "Controle", 20, false}, {"CNPJ", "CnpjDoCliente", 28, false},
                                   {"CLIENTE", "RazaoSocial", 44, false}, {"CIDADE", "Cidade", 26, false},   {"UF", "Uf", 7, false},
                                   {"TELEFONE", "Fone", 20, false},     {"CONTATO", "PessoaCliente", 22, false}, {"ORI", "SiglaOrigem", 10, false},
                                   {"DES", "SiglaDestino", 10, false},  {"USUÁRIO", "Usuario", 18, false},  {"SITUAÇÃO", "Situacao", 16, false},
                                   {"FIL", "FilialCTe", 6, false},      {"CT-e", "Conhecimento", 14, false}};
    // `x` is the left edge of the next column. The widths add up to 259 mm, so after the loop it
    // marks where the freight column starts, and that column takes what is left of W.
    double x = 0;
    for (const auto &c : colunas) {
        cab.items << rotuloDoRelatorio(QString::fromUtf8(c.titulo), x, 33, c.largura, 4, 6.5, true);
        const QString campo = QString::fromLatin1(c.campo);
        // Each column is cut 0.5 mm short so neighbouring texts don't touch. The field name is
        // captured as its own QString because the expression outlives the loop.
        rep->detail.items << expressaoDoRelatorio(x, c.largura - 0.5, [campo](const print::RowSource *r) {
            const QVariant v = r ? r->value(campo) : QVariant();
            // Date-time values are printed as the day alone; anything else is printed as trimmed
            // text.
            return v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy")) : v.toString().trimmed();
        });
        x += c.largura;
    }
    ReportItem tituloDoFrete = rotuloDoRelatorio(QStringLiteral("Frete Cotação"), x, 33, W - x, 4, 6.5, true);
    tituloDoFrete.align = Qt::AlignRight | Qt::AlignTop;
    cab.items << tituloDoFrete;
    // Printing the cell also adds its value to the branch total, so the total depends on this
    // expression being evaluated once per row. A quotation without items has a NULL sum, which
    // counts as 0.
    rep->detail.items << expressaoDoRelatorio(x, W - x, [totais, dinheiro](const print::RowSource *r) {
        const double v = r ? r->value(QStringLiteral("FreteSomaItem")).toDouble() : 0;
        totais->filial += v;
        return dinheiro(v);
    }, true);
    cab.heightMm = 38;
    rep->detail.heightMm = 4;

    // The header and footer are fully set up before the group is appended at the end, since
    // `rodape` refers to this local and not to the copy in the list.
    print::Group porFilial;
    porFilial.field = QStringLiteral("FilialLancamento");
    porFilial.header.items << expressaoDoRelatorio(0, 80, [](const print::RowSource *r) { return textoDaLinha(r, "FilialLancamento") + QStringLiteral(" - ") + textoDaLinha(r, "SiglaEmitente"); },
                                        false, true);
    porFilial.header.heightMm = 5;
    Band &rodape = porFilial.footer;
    // The label is 40 mm wide and ends at `x`, directly left of the amount.
    rodape.items << rotuloDoRelatorio(QStringLiteral("TOTAL FILIAL -->"), x - 40, 0, 40, 4, 7, true)
                 << expressaoDoRelatorio(x, W - x, [totais, dinheiro](const print::RowSource *) {
                        // The order matters: the text is taken first, then the branch total moves
                        // into the grand total and is cleared for the next branch. With rows of
                        // 100 and 50 in one branch and 30 in the next, the footers show 150 and 30
                        // and the summary 180.
                        const QString texto = dinheiro(totais->filial);
                        totais->geral += totais->filial;
                        totais->filial = 0;
                        return texto;
                    }, true, true);
    rodape.heightMm = 6;
    rep->groups << porFilial;
    // The grand total is fed only by the branch footers, so it is complete here because the
    // summary comes after the last of them.
    rep->summary.enabled = true;
    rep->summary.items << rotuloDoRelatorio(QStringLiteral("TOTAL GERAL -->"), x - 40, 1, 40, 4, 7, true)
                       << expressaoDoRelatorio(x, W - x, [totais, dinheiro](const print::RowSource *) { return dinheiro(totais->geral); }, true, true);
    // Moves the amount down 1 mm, level with its label; expressaoDoRelatorio always places items
    // at the top.
    rep->summary.items.last().rectMm.moveTop(1);
    rep->summary.heightMm = 6;
    rep->pageFooter.enabled = true;
    ReportItem site = rotuloDoRelatorio(e.Site.trimmed(), 0, 0, W, 4);
    site.align = Qt::AlignHCenter | Qt::AlignTop;
    rep->pageFooter.items << site;
    rep->pageFooter.heightMm = 5;
    return rep;
}

// --- report screen --------------------------------------------------------------------------

TForm_RelCotacao::TForm_RelCotacao(remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_RelCotacao"));
    setWindowTitle(QStringLiteral("Relatório de Cotação de Frete"));
    // Closing destroys the form, so it has to be created with new, and no pointer to it may be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate());
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim})
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateEdit_Inicio);
    periodo->addWidget(new QLabel(QStringLiteral("até")));
    periodo->addWidget(DateEdit_Fim);
    form->addRow(QStringLiteral("Período "), periodo);
    ComboBox_Situacao = new QComboBox;
    ComboBox_Situacao->addItems({QStringLiteral("Todas"), QStringLiteral("Aberta"), QStringLiteral("Fechada"), QStringLiteral("Descartada")});
    form->addRow(QStringLiteral("Status da Cotação"), ComboBox_Situacao);
    // closed quotations may be taken by the date of the bill of lading that closed them
    auto *dataDoFechado = new QGroupBox;
    dataDoFechado->setObjectName(QStringLiteral("GroupBox_DataDeFechamento"));
    auto *hd = new QHBoxLayout(dataDoFechado);
    auto *emissao = new QRadioButton(QStringLiteral("Usar data de emissão"));
    emissao->setObjectName(QStringLiteral("RadioButton_DataDeEmissao"));
    emissao->setChecked(true);
    RadioButton_DataDeFechamento = new QRadioButton(QStringLiteral("Usar data de Fechamento"));
    RadioButton_DataDeFechamento->setObjectName(QStringLiteral("RadioButton_DataDeFechamento"));
    hd->addWidget(emissao);
    hd->addWidget(RadioButton_DataDeFechamento);
    dataDoFechado->setVisible(false);
    form->addRow(dataDoFechado);
    // The choice is shown only for "Fechada". Hiding it doesn't reset the radio buttons; a
    // remaining "Fechamento" does no harm because the query also checks the status.
    connect(ComboBox_Situacao, &QComboBox::currentTextChanged, dataDoFechado,
            [dataDoFechado](const QString &s) { dataDoFechado->setVisible(s == QLatin1String("Fechada")); });
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->addItem(QStringLiteral("Todas"));
    ComboBox_Usuario = new QComboBox;
    ComboBox_Usuario->addItems({QStringLiteral("Todos"), QStringLiteral("MASTER"), QStringLiteral("ADMINISTRADOR")});
    // The fixed entries are added before this, so the form stays usable if the server fails. Both
    // lists share one try: if the branches can't be read, the users aren't asked for either. The
    // logins offered are those of the configured branch.
    try {
        ComboBox_Filial->addItems(ItensDaConsulta(*m_licenca, QStringLiteral("Select Filial,Sigla from Filial where Filial<>:Filial order by Filial"),
                                                  {Param{QStringLiteral("Filial"), QStringLiteral("FR")}}));
        ComboBox_Usuario->addItems(ItensDaConsulta(*m_licenca, QStringLiteral("Select Login from usuario where Filial=:Filial order by Login"),
                                                   {Param{QStringLiteral("Filial"), shell::Config().Filial}}, 1));
    } catch (const data::RemoteError &) {
    }
    form->addRow(QStringLiteral("Emitidas em"), ComboBox_Filial);
    form->addRow(QStringLiteral("Usuário"), ComboBox_Usuario);
    CheckBox_TodosOsClientes = new QCheckBox(QStringLiteral("Todos os Clientes"));
    CheckBox_TodosOsClientes->setObjectName(QStringLiteral("CheckBox_TodosOsClientes"));
    // Ticked before its signal is connected, so opening the form doesn't start the customer
    // look-up.
    CheckBox_TodosOsClientes->setChecked(true);
    form->addRow(CheckBox_TodosOsClientes);
    auto *cliente = new QWidget;
    cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    auto *hc = new QHBoxLayout(cliente);
    hc->setContentsMargins(0, 0, 0, 0);
    auto *cnpj = new QLineEdit;
    cnpj->setObjectName(QStringLiteral("Edit_Cnpj"));
    cnpj->setReadOnly(true);
    auto *razao = new QLineEdit;
    razao->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    razao->setReadOnly(true);
    auto *localizar = new QPushButton(QStringLiteral("..."));
    localizar->setObjectName(QStringLiteral("BitBtn_Cliente"));
    CheckBox_BaseDeCnpj = new QCheckBox(QStringLiteral("Utilizar Base de CNPJ"));
    CheckBox_BaseDeCnpj->setObjectName(QStringLiteral("CheckBox_BaseDeCnpj"));
    hc->addWidget(cnpj);
    hc->addWidget(localizar);
    hc->addWidget(new QLabel(QStringLiteral("Razão Social")));
    hc->addWidget(razao, 1);
    hc->addWidget(CheckBox_BaseDeCnpj);
    cliente->setVisible(false);
    form->addRow(cliente);
    // Kept in a std::function so the look-up can be replaced; the handler below calls whatever is
    // assigned at that moment.
    consultaCliente = [](const QString &t, const QString &x, const QString &titulo) { return shell::ConsultaClienteBasica(t, x, titulo); };
    auto escolheCliente = [this, cnpj, razao] {
        if (const QString c = consultaCliente(QStringLiteral("FANTASIA"), {}, QStringLiteral("Consulta de Clientes")); !c.isEmpty()) {
            try {
                const auto p = m_licenca->open(data::OpenRequest{
                    QStringLiteral("DataSetProvider_Geral"),
                    QStringLiteral("Select Cnpj, Inscricao, RazaoSocial,TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep From CLIENTE where Cnpj=:P0"),
                    {Param{QStringLiteral("P0"), c}}, -1});
                if (!p.packet.rows.isEmpty()) {
                    // Read by position: 0 is Cnpj and 2 is RazaoSocial in the select above, so its
                    // column order has to stay.
                    cnpjDoCliente = p.packet.rows.first().value(0).toString().trimmed();
                    nomeDoCliente = p.packet.rows.first().value(2).toString().trimmed();
                }
            } catch (const data::RemoteError &e) {
                ui::showMessage(e.message());
            }
        }
        cnpj->setText(cnpjDoCliente);
        razao->setText(nomeDoCliente);
    };
    connect(localizar, &QPushButton::clicked, this, escolheCliente);
    // Unticking shows the panel and goes straight to the look-up. Ticking again forgets the
    // customer, in the members as well as in the edits, so an old name can't reappear later.
    connect(CheckBox_TodosOsClientes, &QCheckBox::toggled, this, [this, cliente, cnpj, razao, escolheCliente](bool todos) {
        cliente->setVisible(!todos);
        if (!todos)
            return escolheCliente();
        cnpjDoCliente.clear();
        nomeDoCliente.clear();
        cnpj->clear();
        razao->clear();
    });
    v->addLayout(form);
    auto *botoes = new QHBoxLayout;
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir"));
    imprimir->setObjectName(QStringLiteral("ToolButton_Imprimir"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setObjectName(QStringLiteral("ToolButton_Fechar"));
    botoes->addStretch();
    botoes->addWidget(imprimir);
    botoes->addWidget(fechar);
    v->addLayout(botoes);
    connect(imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
}

// A snapshot of the controls, so the query and the report heading work from the same values even
// if the form changes in between.
FiltroDeCotacoes TForm_RelCotacao::filtro() const
{
    FiltroDeCotacoes f;
    f.inicio = DateEdit_Inicio->date();
    f.fim = DateEdit_Fim->date();
    f.situacao = ComboBox_Situacao->currentText();
    // Index 0 is "Todas" and -1 means nothing selected; both give an empty branch, meaning no
    // restriction. Otherwise only the two-character code at the start of the item is kept.
    f.filial = ComboBox_Filial->currentIndex() <= 0 ? QString() : ComboBox_Filial->currentText().left(2);
    f.usuario = ComboBox_Usuario->currentText();
    // An empty number means all customers, which is also the result when the box is unticked but
    // no customer has been chosen.
    f.cnpj = CheckBox_TodosOsClientes->isChecked() ? QString() : cnpjDoCliente;
    f.baseDeCnpj = CheckBox_BaseDeCnpj->isChecked();
    f.dataDeFechamento = RadioButton_DataDeFechamento->isChecked();
    return f;
}

// Returns true only once the preview has been shown; a server error or an empty result ends with a
// message and false.
bool TForm_RelCotacao::Imprimir()
{
    const FiltroDeCotacoes f = filtro();
    const ConsultaMontada c = MontaConsultaDeCotacoes(f);
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Cotações."));
    data::DataPacket linhas;
    try {
        linhas = m_licenca->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), c.sql, c.params, -1}).packet;
    } catch (const data::RemoteError &e) {
        // The wait window is closed on both paths, and before the message, so it doesn't stay up
        // while the user reads.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return false;
    }
    shell::FechaProcessa();
    if (linhas.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Sem Movimento para os Parametros Informado!"));
        return false;
    }
    // `linhas` and `fonte` are locals that live until the preview returns; the report holds only a
    // pointer to the row source.
    print::PacketRowSource fonte(linhas);
    RelatorioDeCotacoes(fonte, f, ComboBox_Filial->currentText(), nomeDoCliente, shell::Config(), QDateTime::currentDateTime())->preview();
    return true;
}

// --- chart ---------------------------------------------------------------------------------

std::array<int, 3> ContaCotacoes(data::ProviderConnection &c, const QString &filial, const QDate &inicio, const QDate &fim)
{
    // Starts at zero. A server error isn't caught here but passes to the caller, so no half-filled
    // result is ever returned.
    std::array<int, 3> n{};
    // This order fixes the meaning of each index: 0 discarded, 1 open, 2 closed. GraficoDeCotacoes
    // relies on it for its titles and colours.
    const char *situacoes[3] = {"DESCARTADA", "ABERTA", "FECHADA"};
    for (int i = 0; i < 3; ++i) {
        // One count per status, so a status without quotations still yields 0. The period runs
        // from midnight of the first day to the last millisecond of the final day, and the branch
        // is cut to its two-character code.
        const auto p = c.open(data::OpenRequest{
            QStringLiteral("DataSetProvider_Geral"),
            QStringLiteral("Select count(*) Total from Cotacao where FilialLancamento=:FilialLancamento and Data>=:Inicio and Data<=:Fim "
                           "and Situacao=:Situacao"),
            {Param{QStringLiteral("FilialLancamento"), filial.left(2)},
             Param{QStringLiteral("Inicio"), QDateTime(inicio, QTime(0, 0)), data::FieldType::DateTime},
             Param{QStringLiteral("Fim"), QDateTime(fim, QTime(23, 59, 59, 999)), data::FieldType::DateTime},
             Param{QStringLiteral("Situacao"), QString::fromLatin1(situacoes[i])}},
            -1});
        n[size_t(i)] = p.packet.rows.isEmpty() ? 0 : p.packet.rows.first().value(0).toInt();
    }
    return n;
}

// One category with three series, rather than three categories, so each status gets its own colour
// and name. For {2, 5, 9} the bars are red 2, green 5 and blue 9.
office::ChartSpec GraficoDeCotacoes(const std::array<int, 3> &n, bool tresD)
{
    office::ChartSpec s;
    s.title = QStringLiteral("Demonstrativo Gráfico de Cotações");
    s.categories = {QStringLiteral("Cotações")};
    s.threeD = tresD;
    s.series = {office::ChartSeries{QStringLiteral("Cotações Descartadas"), office::ChartSeries::Kind::Bar, {double(n[0])}, true, Qt::red},
                office::ChartSeries{QStringLiteral("Cotações Abertas"), office::ChartSeries::Kind::Bar, {double(n[1])}, true, Qt::green},
                office::ChartSeries{QStringLiteral("Cotações Fechadas"), office::ChartSeries::Kind::Bar, {double(n[2])}, true, Qt::blue}};
    return s;
}

TForm_GradicoCotacoes::TForm_GradicoCotacoes(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial)
{
    setObjectName(QStringLiteral("Form_GradicoCotacoes"));
    setWindowTitle(QStringLiteral("Desonstrativo Gráfico de Cotações"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    ComboBox_Filial = new QComboBox;
    // A server error leaves the branch list empty and the form still opens.
    try {
        ComboBox_Filial->addItems(ItensDaConsulta(*m_comercial, QStringLiteral("Select Filial,Sigla from Filial where Filial<>:Filial order by Filial"),
                                                  {Param{QStringLiteral("Filial"), QStringLiteral("FR")}}));
    } catch (const data::RemoteError &) {
    }
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate());
    CheckBox_3D = new QCheckBox(QStringLiteral("Gráfico 3D"));
    // Set before the signal is connected further down, so the constructor sends no count queries.
    CheckBox_3D->setChecked(true);
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim})
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *gerar = new QPushButton(QStringLiteral("Gerar Gráfico"));
    gerar->setObjectName(QStringLiteral("BitBtn_GerarGrafico"));
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir"));
    imprimir->setObjectName(QStringLiteral("ToolButton_Imprimir"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setObjectName(QStringLiteral("ToolButton_Fechar"));
    h->addWidget(new QLabel(QStringLiteral("Filial emitente da Cotação")));
    h->addWidget(ComboBox_Filial);
    h->addWidget(new QLabel(QStringLiteral("Período de")));
    h->addWidget(DateEdit_Inicio);
    h->addWidget(new QLabel(QStringLiteral("até")));
    h->addWidget(DateEdit_Fim);
    h->addWidget(CheckBox_3D);
    h->addWidget(gerar);
    h->addWidget(imprimir);
    h->addWidget(fechar);
    v->addLayout(h);
    // An empty placeholder that reserves the space, and gives the first GerarGrafico a widget to
    // replace.
    m_grafico = new QWidget;
    v->addWidget(m_grafico, 1);
    connect(gerar, &QPushButton::clicked, this, [this] { GerarGrafico(); });
    connect(imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Switching 3D goes through GerarGrafico, so it also fetches the counts again with the branch
    // and dates now on the form.
    connect(CheckBox_3D, &QCheckBox::toggled, this, [this] { GerarGrafico(); });
    resize(900, 560);
}

// Fetches the counts, then swaps the chart widget. On a server error the function leaves before
// the assignment, so the previous counts and the previous chart both stay and still match each
// other.
void TForm_GradicoCotacoes::GerarGrafico()
{
    try {
        contagens = ContaCotacoes(*m_comercial, ComboBox_Filial->currentText(), DateEdit_Inicio->date(), DateEdit_Fim->date());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    QWidget *novo = office::createChartWidget(GraficoDeCotacoes(contagens, CheckBox_3D->isChecked()), this);
    novo->setObjectName(QStringLiteral("Chart_Cotacoes"));
    // The new widget takes the old one's place in the layout before the old one is deleted;
    // m_grafico must end up pointing at the new one, as the next call replaces and deletes it.
    layout()->replaceWidget(m_grafico, novo);
    delete m_grafico;
    m_grafico = novo;
}

// Prints from the counts already held, without asking the server, so the paper shows the last
// generated chart even if the branch or dates were changed since. It goes directly to print, with
// no preview.
void TForm_GradicoCotacoes::Imprimir()
{
    print::Report rep;
    rep.setup = print::PageSetup::a4(true);
    rep.setup.title = QStringLiteral("Demonstrativo Gráfico de Cotações");
    // The whole page is one title band. The band is 5 mm shorter than the printable height and the
    // chart 10 mm shorter, so with 190 mm printable they are 185 and 180 and the chart fits inside
    // its band.
    Band b(BandType::Title, rep.setup.printableMm().height() - 5);
    ReportItem grafico;
    grafico.kind = ReportItem::Kind::Chart;
    grafico.rectMm = QRectF(QPointF(0, 0), QSizeF(rep.setup.printableMm().width(), rep.setup.printableMm().height() - 10));
    // Built by the same function as the screen chart, so titles, colours and order agree. The
    // report item holds its own description and doesn't use the widget.
    grafico.chart = std::make_shared<office::ChartSpec>(GraficoDeCotacoes(contagens, CheckBox_3D->isChecked()));
    b.items << grafico;
    rep.titles << b;
    // There are no rows to list, so the detail band is switched off and the title band alone makes
    // up the report.
    rep.detail.enabled = false;
    rep.print();
}

} // namespace cv::freight
