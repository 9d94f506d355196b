/*
 * Reads one order and shows it, on a printed sheet and in a dialog. For print, lePedidoImpresso
 * gathers the order, its parties, sector, invoices, items and history into a PedidoImpresso,
 * paginasDoPedido lays that out without touching the server, and ImprimePedido joins the two in a
 * preview. For the screen, AbreConsultaDePedidos finds or creates the dialog, carrega fills it,
 * and the item grid drives the fields under it through mostraItem. Both paths identify the order
 * by launch branch and control number, and read cells through the same small helpers.
 */
#include "warehouse/entry/ConsultaDePedidos.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Impressao.h"
#include "warehouse/Consultas.h"
#include "warehouse/entry/ConsultaNFEntrada.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace cv::warehouse {

namespace {

QString utfDoPedido(const char *s) { return QString::fromUtf8(s); }

// The key shared by the queries on the order, its invoices, items and history; their SQL must name
// the parameters FilialLancamento and Controle.
data::Params chaveDoPedido(const QString &filialLancamento, const QString &controle)
{
    return {data::Param{QStringLiteral("FilialLancamento"), filialLancamento.trimmed()}, data::Param{QStringLiteral("Controle"), controle.trimmed()}};
}

// A column missing from the packet or a row past its end gives an empty text, so callers may ask
// for row 0 of an empty result without testing it first. The row must not be negative.
QString textoDe(const data::DataPacket &p, int linha, const char *coluna)
{
    const int i = p.indexOf(QLatin1String(coluna));
    return i < 0 || linha >= p.rows.size() ? QString() : p.rows[linha].value(i).toString().trimmed();
}

// Same tolerance as textoDe: a missing cell gives an invalid date, which dataEHora then shows as
// nothing.
QDateTime momentoDe(const data::DataPacket &p, int linha, const char *coluna)
{
    const int i = p.indexOf(QLatin1String(coluna));
    return i < 0 || linha >= p.rows.size() ? QDateTime() : p.rows[linha].value(i).toDateTime();
}

double numeroDe(const data::DataPacket &p, int linha, const char *coluna)
{
    const int i = p.indexOf(QLatin1String(coluna));
    return i < 0 || linha >= p.rows.size() ? 0 : p.rows[linha].value(i).toDouble();
}

// A date and time as the views show them; nothing for none.
QString dataEHora(const QDateTime &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString(); }

// Reads a party by its CNPJ; an unknown one gives a part with empty fields rather than an error.
// The values are assigned by position, so their order must follow the fields of ParteDoPedido.
ParteDoPedido leParte(remote::ConnectionBroker *b, const QString &cnpj)
{
    const data::DataPacket p = registers::consulta(b, QString::fromUtf8(sql::ParteDoPedido), {data::Param{QStringLiteral("Cnpj"), cnpj}});
    if (p.rows.isEmpty())
        return {};
    return {textoDe(p, 0, "Cnpj"),   textoDe(p, 0, "Inscricao"), textoDe(p, 0, "Fantasia"), textoDe(p, 0, "RazaoSocial"),
            textoDe(p, 0, "TipoDeEndereco"), textoDe(p, 0, "Endereco"), textoDe(p, 0, "Numero"), textoDe(p, 0, "Bairro"),
            textoDe(p, 0, "Cidade"), textoDe(p, 0, "Uf"), textoDe(p, 0, "Cep")};
}

// Trims the parts and joins the non-empty ones with one space: "Rua", "das Flores", "" and
// "Centro" give "Rua das Flores Centro", with no double space where the number is missing.
QString juntosSemVazios(const QStringList &partes)
{
    QStringList l;
    for (const QString &p : partes)
        if (!p.trimmed().isEmpty())
            l << p.trimmed();
    return l.join(u' ');
}

// The last print line an item or history row may take. The loops test it before printing a row, so
// the closing total, which has no test of its own, can still follow below it.
constexpr int kUltimaLinhaDoPedido = 50;

}  // namespace

// Collects what the sheet needs with several separate queries. An order not found comes back with
// just its key filled in. A remote error is not caught here and reaches the caller, which
// ImprimePedido relies on to show its message.
PedidoImpresso lePedidoImpresso(remote::ConnectionBroker *b, const QString &filialLancamento, const QString &controle)
{
    const data::Params chave = chaveDoPedido(filialLancamento, controle);
    const data::DataPacket ped = registers::consulta(b, QString::fromUtf8(sql::PedidoDaConsulta), chave);
    PedidoImpresso p;
    p.filialLancamento = filialLancamento.trimmed();
    p.controle = controle.trimmed();
    if (ped.rows.isEmpty())
        return p;
    p.pedido = textoDe(ped, 0, "Pedido");
    p.serieDoPedido = textoDe(ped, 0, "SerieDoPedido");
    p.folder = textoDe(ped, 0, "Folder");
    p.situacao = textoDe(ped, 0, "Situacao");
    p.emissao = momentoDe(ped, 0, "Emissao");
    p.cadastro = momentoDe(ped, 0, "Cadastro");
    p.agendamentoLogistica = momentoDe(ped, 0, "AgendamentoLogistica");
    p.agendamentoLogisticaHora = textoDe(ped, 0, "AgendamentoLogisticaHora");
    p.chegadaDaMercadoria = momentoDe(ped, 0, "ChegadaDaMercadoria");
    p.saidaDaMercadoria = momentoDe(ped, 0, "SaidaDaMercadoria");
    p.entregar = momentoDe(ped, 0, "Entregar");
    p.recebimento = momentoDe(ped, 0, "Recebimento");
    p.agendamento = momentoDe(ped, 0, "Agendamento");
    p.valorDoPedido = numeroDe(ped, 0, "ValorDoPedido");
    // The order stores its parties as CNPJs, so each takes a further query for the name and
    // address.
    p.remetente = leParte(b, textoDe(ped, 0, "Remetente"));
    p.destinatario = leParte(b, textoDe(ped, 0, "Destinatario"));
    // The order holds the key of its sector, and the name printed comes from the Bairro column of
    // the row found; with no such row it stays empty.
    const data::DataPacket setor = registers::consulta(b, QString::fromUtf8(sql::SetorDoPedido),
                                                       {data::Param{QStringLiteral("ChaveDoSetor"), textoDe(ped, 0, "ChaveDoSetor")}});
    p.setor = textoDe(setor, 0, "Bairro");
    const data::DataPacket notas = registers::consulta(b, QString::fromUtf8(sql::NotasDaImpressaoDePedido), chave);
    for (int i = 0; i < notas.rows.size(); ++i)
        p.notasFiscais << textoDe(notas, i, "NotaFiscal");
    const data::DataPacket itens = registers::consulta(b, QString::fromUtf8(sql::ItensDaImpressaoDePedido), chave);
    // Filled by position as well: three texts of identification, the two bar codes, the unit, then
    // quantity, factor and total. A field inserted into ItemDoPedidoImpresso has to be inserted
    // here at the same place.
    for (int i = 0; i < itens.rows.size(); ++i)
        p.itens.append({textoDe(itens, i, "CodigoDoProdutoCliente"), textoDe(itens, i, "CodigoDoFornecedor"), textoDe(itens, i, "Descricao"),
                        textoDe(itens, i, "Ean13"), textoDe(itens, i, "Dun14"), textoDe(itens, i, "Unidade"), numeroDe(itens, i, "QuantidadePedida"),
                        numeroDe(itens, i, "Fator"), numeroDe(itens, i, "TotalDoItem")});
    const data::DataPacket hist = registers::consulta(b, QString::fromUtf8(sql::HistoricoDaImpressaoDePedido), chave);
    // The column Linha is the text of the history entry, not a position in it.
    for (int i = 0; i < hist.rows.size(); ++i)
        p.historico.append({momentoDe(hist, i, "DataHoraLancamento"), textoDe(hist, i, "Usuario"), textoDe(hist, i, "Linha")});
    return p;
}

// Draws the sheet from the given data alone. Imprime takes the text, then a print line and a
// column; the columns count in millimetres, as the width conversion for the title shows. Fonts,
// sizes and colours stay in force until changed, so the order of the Define calls matters.
print::PageDocument paginasDoPedido(const PedidoImpresso &p)
{
    print::PageSetup setup = print::PageSetup::a4(true);
    // Without margins the whole sheet is left to the fixed columns, whose horizontal rules run out
    // to 288.
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = QStringLiteral("Relatorio - Ficha de Produto");
    return print::drawPages(setup, [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        // line 2 in the order's own letters; the rest in the standard font at 8
        imp.DefineFonte(QStringLiteral("Verdana"));
        imp.DefineTamanhoDaFonte(14);
        imp.DefineCorDaFonte(QColor(Qt::blue));
        imp.Negrito(true);
        imp.Italico(true);
        const QString titulo = QStringLiteral("PEDIDO : ") + p.pedido;
        imp.Imprime(titulo, 2, 7);
        imp.Imprime(utfDoPedido("EMISSÃO: ") + dataEHora(p.emissao), 2, 221);
        if (!p.notasFiscais.isEmpty()) {
            // the invoices in the line's colour at the standard size, 20 columns apart from column
            // 55; the title at 14 points reaches past column 50, so the list starts after it
            QFont grande(QStringLiteral("Verdana"));
            grande.setPointSizeF(14);
            grande.setBold(true);
            grande.setItalic(true);
            // The width in pixels at 96 per inch becomes millimetres through 25.4 / 96. A title
            // 200 pixels wide takes 52.9 and ends at 59.9; with 3 of space the list moves by 12.9,
            // so "NF : " stands at 62.9 and the first invoice at 67.9. A title 100 pixels wide
            // ends at 33.5, and the list stays at 50.
            const double fimDoTitulo = 7 + QFontMetricsF(grande).horizontalAdvance(titulo) * 25.4 / 96.0;
            const double desvio = std::max(0.0, fimDoTitulo + 3 - 50);
            imp.DefineTamanhoDaFonte(8);
            imp.Imprime(QStringLiteral("NF : "), 2, 50 + desvio);
            for (int i = 0; i < p.notasFiscais.size(); ++i)
                imp.Imprime(p.notasFiscais[i], 2, 55 + desvio + 20 * i);
        }
        // Ends the blue, bold and italic letters of the title line. The size is set after it,
        // since restoring the standard afterwards would undo the 8.
        imp.RestauraPadrao();
        imp.DefineTamanhoDaFonte(8);
        imp.LinhaHorizontal(true, 3, 5, 288);
        const auto parte = [&](const char *rotulo, double coluna, double colunaDoValor, const ParteDoPedido &x, const QString &nome) {
            imp.Imprime(QLatin1String(rotulo), 6, coluna);
            imp.Imprime(nome, 6, colunaDoValor);
            imp.Imprime(juntosSemVazios({x.tipoDeEndereco, x.endereco, x.numero, x.bairro}), 7, colunaDoValor);
            imp.Imprime(x.cidade.trimmed() + u' ' + x.uf.trimmed() + x.cep.trimmed(), 8, colunaDoValor);
            imp.Imprime(x.cnpj, 9, colunaDoValor);
        };
        parte("REMETENTE:", 7, 29, p.remetente, p.remetente.razaoSocial);
        parte("DESTINATARIO:", 150, 180, p.destinatario, p.destinatario.fantasia);
        imp.LinhaHorizontal(true, 10, 5, 288);
        // The labels are padded to one length and carry their own print line, with 18 left free as
        // a gap. The hour of the booking is added when its date is valid, so an hour without a
        // date is not printed.
        const struct {
            int linha;
            const char *rotulo;
            QString valor;
        } datas[] = {
            {12, "EMISSAO DO PEDIDO        : ", dataEHora(p.emissao)},
            {13, "CADASTRO RECEBIDO EM     : ", dataEHora(p.cadastro)},
            {14, "AGENDAMENTO NO OPERADOR  : ",
             p.agendamentoLogistica.isValid() ? dataEHora(p.agendamentoLogistica) + u' ' + p.agendamentoLogisticaHora : QString()},
            {15, "CHEGADA NO OPERADOR ATÉ  : ", dataEHora(p.chegadaDaMercadoria)},
            {16, "SAIDA DO OPERADOR EM     : ", dataEHora(p.saidaDaMercadoria)},
            {17, "DATA DE ENTREGA PEDIDO   : ", dataEHora(p.entregar)},
            {19, "DATA DE ENTREGA CLIENTE  : ", dataEHora(p.recebimento)},
            {20, "AGENDAMENTO DO CLIENTE   : ", dataEHora(p.agendamento)},
        };
        // The labels go through the UTF-8 helper because one of them has an accent; with Latin-1
        // its letter would come out as two characters. A date that is not set leaves its label
        // standing alone.
        for (const auto &d : datas) {
            imp.Imprime(utfDoPedido(d.rotulo), d.linha, 7);
            if (!d.valor.isEmpty())
                imp.Imprime(d.valor, d.linha, 55);
        }
        imp.Imprime(QStringLiteral("CONTROLE: ") + p.controle, 20, 245);
        const struct {
            int linha;
            const char *rotulo;
            QString valor;
        } dados[] = {{12, "SERIE DO PEDIDO     : ", p.serieDoPedido},
                     {13, "FOLDER              : ", p.folder},
                     {14, "SETOR DE ENTREGA    : ", p.setor},
                     {15, "SITUACAO DO PEDIDO  : ", p.situacao}};
        for (const auto &d : dados) {
            imp.Imprime(QLatin1String(d.rotulo), d.linha, 150);
            imp.Imprime(d.valor, d.linha, 190);
        }
        imp.LinhaHorizontal(true, 21, 5, 288);
        // The item loop below repeats these positions as numbers of its own, so moving a heading
        // means moving its value there too.
        const struct {
            const char *titulo;
            double coluna;
        } titulos[] = {{"COD CLIENTE", 7}, {"COD FORNECEDOR", 35}, {"DESCRICAO", 65}, {"EAN13", 135}, {"DUN14", 165},
                       {"QUANTIDADE", 190}, {"UNIDADE", 212}, {"FATOR", 230}, {"QTD CX", 245}, {"TOTAL DO ITEM", 260}};
        for (const auto &t : titulos)
            imp.Imprime(QLatin1String(t.titulo), 22, t.coluna);
        imp.LinhaHorizontal(true, 23, 5, 288);
        // The first free print line below the column headings and their rule.
        int linha = 24;
        for (const ItemDoPedidoImpresso &i : p.itens) {
            if (linha > kUltimaLinhaDoPedido) {
                imp.NovaPagina();
                imp.DefineTamanhoDaFonte(8);
                linha = 3;
            }
            imp.Imprime(i.codigoDoProdutoCliente, linha, 7);
            imp.Imprime(i.codigoDoFornecedor, linha, 35);
            // Cut to 45 characters to keep the description out of the EAN13 column at 135.
            imp.Imprime(i.descricao.left(45), linha, 65);
            imp.Imprime(i.ean13, linha, 135);
            imp.Imprime(i.dun14, linha, 165);
            imp.ImprimeValor(QStringLiteral("#"), 10, linha, 190, i.quantidadePedida);
            imp.Imprime(i.unidade, linha, 212);
            // The factor is also the divisor of the box count in the next column: 120 pieces at a
            // factor of 12 make 10 boxes, and at a factor of 0 they count as 120.
            imp.ImprimeValor(QStringLiteral("#"), 10, linha, 220, i.fator);
            // a packaging without its factor counts its items as boxes of one, rather than dividing by zero
            imp.ImprimeValor(QStringLiteral("#"), 10, linha, 235, i.fator > 0 ? i.quantidadePedida / i.fator : i.quantidadePedida);
            imp.ImprimeValor(QStringLiteral("###,##0.00"), 12, linha, 263, i.totalDoItem);
            ++linha;
        }
        imp.Imprime(QStringLiteral("-------------"), linha, 261);
        // The value stored in the order, not a sum of the items printed above, so the two can
        // differ.
        imp.ImprimeValor(QStringLiteral("###,##0.00"), 12, linha + 1, 263, p.valorDoPedido);
        imp.LinhaHorizontal(true, linha + 2, 5, 288);
        // Steps over the dashes, the total and the rule. In the case of 27 items this gives 54, so
        // the first history row opens a new page.
        linha += 3;
        for (const HistoricoDoPedido &h : p.historico) {
            if (linha > kUltimaLinhaDoPedido) {
                imp.NovaPagina();
                imp.DefineFonte(QStringLiteral("Verdana"));
                imp.DefineTamanhoDaFonte(8);
                linha = 20;
            }
            imp.Imprime(dataEHora(h.dataHora), linha, 7);
            // Cut to 20 characters so that the user name stays short of the history text at column
            // 75.
            imp.Imprime(h.usuario.left(20), linha, 45);
            imp.Imprime(h.linha, linha, 75);
            ++linha;
        }
    });
}

// Prints without needing the dialog to be open. The try covers the reading as well as the preview,
// so a failed query ends in a message box and no page is shown.
void ImprimePedido(const QString &filialLancamento, const QString &controle, remote::ConnectionBroker *logistica)
{
    remote::ConnectionBroker *b = shell::brokerDaTela(logistica, QStringLiteral("Logistica"));
    try {
        print::previewPages(paginasDoPedido(lePedidoImpresso(b, filialLancamento, controle)));
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

// Builds the empty form: the order's fields and two party blocks on top, the items and the history
// in tabs below. No order is read here; carrega has to be called before the dialog is shown.
TForm_ConsultaDePedidos::TForm_ConsultaDePedidos(remote::ConnectionBroker *logistica, QWidget *parent)
    : QDialog(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QLatin1String(NomeDaConsultaDePedidos));
    setWindowTitle(QStringLiteral("Consulta de Pedidos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Both sets are children of the dialog and are created before the grids that show them. Their
    // SQL is given later by carrega, through the general provider.
    ClientDataSet_Itens = registers::novoDataSet(this, "ClientDataSet_Itens", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Historico = registers::novoDataSet(this, "ClientDataSet_Historico", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // Takes the member pointer by reference, so the button is created, placed in the bar and
    // stored in its public field in one step.
    const auto botao = [&](QPushButton *&b, const char *nome, const QString &texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
    };
    botao(Button_Fechar, "Button_Fechar", QStringLiteral("Fechar"));
    botao(Button_ImprimirPedido, "Button_ImprimirPedido", QStringLiteral("Imprimir Pedido       "));
    botao(Button_ConsultarNotas, "Button_ConsultarNotas", QStringLiteral("Consultar Nota(s) Fiscal(is)"));
    barra->addStretch(1);
    v->addLayout(barra);
    connect(Button_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_ImprimirPedido, &QPushButton::clicked, this, &TForm_ConsultaDePedidos::imprimir);
    connect(Button_ConsultarNotas, &QPushButton::clicked, this, &TForm_ConsultaDePedidos::consultarNotas);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *pedido = new QWidget(PageControl);
    auto *vp = new QVBoxLayout(pedido);
    auto *grade = new QGridLayout;
    // The column counts pairs of label and field: pair 1 uses the grid columns 2 and 3. The
    // optional last argument hands the label back to a caller that needs it later, as the status
    // field does.
    const auto campo = [&](const char *nome, const QString &rotulo, int linha, int coluna, QLabel **label = nullptr) {
        auto *e = new QLineEdit(pedido);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        auto *l = new QLabel(rotulo, pedido);
        if (label)
            *label = l;
        grade->addWidget(l, linha, coluna * 2);
        grade->addWidget(e, linha, coluna * 2 + 1);
        return e;
    };
    Edit_Pedido = campo("Edit_Pedido", QStringLiteral("No do Pedido"), 0, 0);
    Edit_Emissao = campo("Edit_Emissao", utfDoPedido("Data de Emissão"), 0, 1);
    Edit_Cadastro = campo("Edit_Cadastro", QStringLiteral("Cadastramento "), 0, 2);
    Edit_AgendamentoOperador = campo("Edit_AgendamentoOperador", QStringLiteral("Agendamento Operador"), 1, 0);
    Edit_ChegadaNoOperador = campo("Edit_ChegadaNoOperador", QStringLiteral("Chegada no Operador"), 1, 1);
    Edit_SaidaDoOperador = campo("Edit_SaidaDoOperador", QStringLiteral("Saida do Operador"), 1, 2);
    Edit_Entregar = campo("Edit_Entregar", QStringLiteral("Data Entrega do Pedido"), 2, 0);
    Edit_Recebimento = campo("Edit_Recebimento", QStringLiteral("Recebimento na Loja"), 2, 1);
    Edit_StatusKelpa = campo("Edit_StatusKelpa", QStringLiteral("Status Kelpa"), 3, 0, &Label_StatusKelpa);
    Edit_StatusTulvo = campo("Edit_StatusTulvo", QStringLiteral("Status Tulvo"), 3, 1);
    Edit_Origem = campo("Edit_Origem", QStringLiteral("Origem do Pedido"), 3, 2);
    Edit_Controle = campo("Edit_Controle", QStringLiteral("Controle"), 2, 2);
    // A QLabel has no signal for a double click, so the dialog watches its events in eventFilter.
    Label_StatusKelpa->installEventFilter(this);
    vp->addLayout(grade);
    auto *partes = new QHBoxLayout;
    // Creates the eight read-only fields of a party and collects them in the given list. carrega
    // fills that list by position, so these labels and the values in mostraParte must keep the
    // same order. The object names end in the position, from Edit_Fornecedor0 to Edit_Fornecedor7.
    const auto bloco = [&](const QString &titulo, const char *prefixo, QList<QLineEdit *> &campos) {
        auto *g = new QGroupBox(titulo, pedido);
        auto *f = new QFormLayout(g);
        int i = 0;
        for (const char *rotulo : {"Fantasia", "CNPJ", "Inscrição", "Tipo", "Endereço", "Número", "Cidade", "UF"}) {
            auto *e = new QLineEdit(g);
            e->setObjectName(QStringLiteral("Edit_%1%2").arg(QLatin1String(prefixo)).arg(i++));
            e->setReadOnly(true);
            f->addRow(utfDoPedido(rotulo), e);
            campos << e;
        }
        partes->addWidget(g);
    };
    bloco(QStringLiteral("Fornecedor"), "Fornecedor", Fornecedor);
    bloco(QStringLiteral("Loja"), "Loja", Loja);
    vp->addLayout(partes);

    PageControl_Itens = new QTabWidget(pedido);
    PageControl_Itens->setObjectName(QStringLiteral("PageControl_Itens"));
    auto *itens = new QWidget(PageControl_Itens);
    auto *vi = new QVBoxLayout(itens);
    using Col = data::DataSetModel::Column;
    DBGrid_Itens = shell::CriaGradeConsulta(itens, ClientDataSet_Itens,
                                            {Col{QStringLiteral("CodigoDoFornecedor"), QStringLiteral("Cod.Fornecedor"), 100, {}},
                                             Col{QStringLiteral("CodigoDoProdutoCliente"), QStringLiteral("Cod.do Cliente"), 100, {}},
                                             Col{QStringLiteral("Descricao"), utfDoPedido("Descrição"), 240, {}},
                                             Col{QStringLiteral("Unidade"), QStringLiteral("Unidade"), 60, {}},
                                             Col{QStringLiteral("QuantidadeOriginal"), QStringLiteral("Qtdade.Original"), 90, {}},
                                             Col{QStringLiteral("QuantidadePedida"), QStringLiteral("Quantidade(Pedida) "), 100, {}},
                                             Col{QStringLiteral("QuantidadeRecebida"), QStringLiteral("Qtdade (Recebida)"), 100, {}},
                                             Col{QStringLiteral("Saldo"), QStringLiteral("Saldo"), 70, {}},
                                             Col{QStringLiteral("Fator"), QStringLiteral("Fator"), 60, {}}},
                                            QStringLiteral("DBGrid_Itens"));
    vi->addWidget(DBGrid_Itens, 1);
    auto *item = new QHBoxLayout;
    // Fields for the current item's codes and dimensions, which the grid above does not show;
    // mostraItem fills them as the selection moves.
    const auto doItem = [&](const char *nome, const QString &rotulo) {
        auto *e = new QLineEdit(itens);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        item->addWidget(new QLabel(rotulo, itens));
        item->addWidget(e);
        return e;
    };
    Edit_Ean13 = doItem("Edit_Ean13", utfDoPedido("Código (Ean13)"));
    Edit_Dun14 = doItem("Edit_Dun14", utfDoPedido("Código (Dun14)"));
    Edit_Altura = doItem("Edit_Altura", utfDoPedido("Dimensões - Altura"));
    Edit_Largura = doItem("Edit_Largura", QStringLiteral("Largura"));
    Edit_Comprimento = doItem("Edit_Comprimento", QStringLiteral("Comprimento"));
    vi->addLayout(item);
    PageControl_Itens->addTab(itens, QStringLiteral("Itens do Pedido"));
    DBGrid_Historico = shell::CriaGradeConsulta(PageControl_Itens, ClientDataSet_Historico,
                                                {Col{QStringLiteral("Sequencia"), QStringLiteral("Seq."), 50, {}},
                                                 Col{QStringLiteral("DataHoraLancamento"), utfDoPedido("Data e Hora (Ocorrência)"), 150, {}},
                                                 Col{QStringLiteral("Usuario"), utfDoPedido("Usuário"), 100, {}},
                                                 Col{QStringLiteral("Linha"), utfDoPedido("Histórico (Observações)"), 360, {}},
                                                 Col{QStringLiteral("Arquivo"), QStringLiteral("Arquivo"), 200, {}}},
                                                QStringLiteral("DBGrid_Historico"));
    PageControl_Itens->addTab(DBGrid_Historico, utfDoPedido("Histórico de alterações"));
    vp->addWidget(PageControl_Itens, 1);
    PageControl->addTab(pedido, QStringLiteral("Pedido"));
    v->addWidget(PageControl, 1);
    // Connected once the Edit_ fields exist, because mostraItem writes into them without testing
    // the pointers.
    connect(ClientDataSet_Itens, &data::ClientDataSet::scrolled, this, [this] { mostraItem(); });
    resize(1000, 680);
}

// Fills the dialog with one order and may be called again on an open one. It returns false when
// the order is not found and also when its query fails, in which case the error has already been
// shown; in both cases it leaves before changing a field.
bool TForm_ConsultaDePedidos::carrega(const QString &filialLancamento, const QString &controle)
{
    m_filialLancamento = filialLancamento.trimmed();
    m_controle = controle.trimmed();
    const data::Params chave = chaveDoPedido(m_filialLancamento, m_controle);
    data::DataPacket ped;
    try {
        ped = registers::consulta(m_logistica, QString::fromUtf8(sql::PedidoDaConsulta), chave);
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return false;
    }
    if (ped.rows.isEmpty())
        return false;
    Edit_Pedido->setText(textoDe(ped, 0, "Pedido"));
    Edit_Emissao->setText(dataEHora(momentoDe(ped, 0, "Emissao")));
    Edit_Cadastro->setText(dataEHora(momentoDe(ped, 0, "Cadastro")));
    // Joins the date, the hour and the booking code, leaving out those that are missing, so a
    // booking without an hour shows date and code with a single space between them.
    Edit_AgendamentoOperador->setText(juntosSemVazios({dataEHora(momentoDe(ped, 0, "AgendamentoLogistica")), textoDe(ped, 0, "AgendamentoLogisticaHora"),
                                                       textoDe(ped, 0, "CodigoDoAgendamento")}));
    Edit_ChegadaNoOperador->setText(dataEHora(momentoDe(ped, 0, "ChegadaDaMercadoria")));
    Edit_SaidaDoOperador->setText(dataEHora(momentoDe(ped, 0, "SaidaDaMercadoria")));
    Edit_Entregar->setText(dataEHora(momentoDe(ped, 0, "Entregar")));
    Edit_Recebimento->setText(dataEHora(momentoDe(ped, 0, "Recebimento")));
    Edit_StatusKelpa->setText(textoDe(ped, 0, "Situacao"));
    Edit_StatusTulvo->setText(textoDe(ped, 0, "Status"));
    Edit_Origem->setText(textoDe(ped, 0, "OrigemDoPedido"));
    Edit_Controle->setText(textoDe(ped, 0, "Controle"));
    // The values stand in the order of the labels created by bloco in the constructor. value(i)
    // gives an empty text past the end, so a longer list of fields would leave the extra ones
    // blank.
    const auto mostraParte = [](const QList<QLineEdit *> &campos, const ParteDoPedido &p) {
        const QStringList v{p.fantasia, p.cnpj, p.inscricao, p.tipoDeEndereco, p.endereco, p.numero, p.cidade, p.uf};
        for (int i = 0; i < campos.size(); ++i)
            campos[i]->setText(v.value(i));
    };
    mostraParte(Fornecedor, leParte(m_logistica, textoDe(ped, 0, "Remetente")));
    mostraParte(Loja, leParte(m_logistica, textoDe(ped, 0, "Destinatario")));
    shell::AbreConsulta(*ClientDataSet_Itens, QString::fromUtf8(sql::ItensDaConsultaDePedido), chave);
    shell::AbreConsulta(*ClientDataSet_Historico, QString::fromUtf8(sql::HistoricoDaConsultaDePedido), chave);
    // Called directly too, so that the item fields are cleared for an order without items instead
    // of keeping those of the order shown before.
    mostraItem();
    return true;
}

// Copies the codes and dimensions of the current item into the fields below the grid. When the set
// is closed or empty the fields are blanked and no column is looked up.
void TForm_ConsultaDePedidos::mostraItem()
{
    data::ClientDataSet &i = *ClientDataSet_Itens;
    const bool tem = i.active() && !i.isEmpty();
    const auto valor = [&](const char *c) { return tem ? i.fieldByName(QLatin1String(c))->asString().trimmed() : QString(); };
    Edit_Ean13->setText(valor("Ean13"));
    Edit_Dun14->setText(valor("Dun14"));
    Edit_Altura->setText(valor("Altura"));
    Edit_Largura->setText(valor("Largura"));
    Edit_Comprimento->setText(valor("Comprimento"));
}

// Reads the order again from the server by its key, so the sheet shows the data as stored at that
// moment, not the texts on the screen.
void TForm_ConsultaDePedidos::imprimir() { ImprimePedido(m_filialLancamento, m_controle, m_logistica); }

// Opens the invoices of this order, or returns to the invoice window when that is where the user
// came from. The two windows can open each other, and this test keeps them from piling up.
void TForm_ConsultaDePedidos::consultarNotas()
{
    // opened from the entry-invoice detail: back to it rather than a second one
    if (telaAbertaChamada("Form_ConsultaNFEntrada")) {
        reject();
        return;
    }
    AbreConsultaNFEntrada(QStringLiteral("PEDIDO"), m_filialLancamento, m_controle, m_logistica);
}

// A double click on the "Status Kelpa" label closes the dialog. Returning true ends the handling
// of that event, and anything else goes on to QDialog.
bool TForm_ConsultaDePedidos::eventFilter(QObject *o, QEvent *e)
{
    if (o == Label_StatusKelpa && e->type() == QEvent::MouseButtonDblClick) {
        reject();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Shows an order in the dialog that is already open, if there is one, and creates one otherwise. A
// reused dialog keeps the broker it was created with, so the one passed here matters for a new
// dialog only.
void AbreConsultaDePedidos(const QString &filialLancamento, const QString &controle, remote::ConnectionBroker *logistica)
{
    auto *aberta = qobject_cast<TForm_ConsultaDePedidos *>(telaAbertaChamada(NomeDaConsultaDePedidos));
    TForm_ConsultaDePedidos *tela = aberta ? aberta : new TForm_ConsultaDePedidos(logistica);
    if (!tela->carrega(filialLancamento, controle)) {
        ui::showMessage(QStringLiteral("Pedido não encontrado"));
        // A dialog created here has not been shown yet, so no close will delete it and it must be
        // deleted by hand. One that was already open belongs to its own run and stays.
        if (!aberta)
            delete tela;
        return;
    }
    // A reused dialog is already running and has just been refilled in place, so a modal run is
    // started for a new one alone. The pointer is not used after the run, because the dialog is
    // set to delete itself on closing.
    if (!aberta)
        ui::runModal(*tela);
}

}  // namespace cv::warehouse
