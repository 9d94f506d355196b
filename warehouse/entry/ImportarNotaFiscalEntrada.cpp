/*
 * Runs a modal dialog in three steps: choose the shipper's file, look at the invoices read from
 * it, and send them one by one to the warehouse server. localizarArquivo fills m_leitura,
 * mostraNotas and mostraNota copy it into the grids, and enviar sends it. The grids hold copies
 * for display, so a change to m_leitura shows only after mostraNotas runs again. enviar does
 * nothing unless the last file was read to its end and held an invoice; it logs the answers, marks
 * each invoice with its new situation and finishes on the log's page.
 */
#include "warehouse/entry/ImportarNotaFiscalEntrada.h"

#include "platform/data/DataPacket.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace cv::warehouse {

namespace {

QString imUtf8(const char *t) { return QString::fromUtf8(t); }
// An invalid date, such as that of an invoice without an "IC" line, shows as an empty cell.
QString imData(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString imValor(double v) { return text::formatFloat(u"#,##0.00", v); }

// The view does not become the owner of the model, whose parent is the dialog. Cells cannot be
// edited because nothing would carry a change back to m_leitura.
QTableView *imGrade(QWidget *pai, const char *nome, QStandardItemModel *modelo)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QLatin1String(nome));
    g->setModel(modelo);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    return g;
}

QLabel *imContador(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(QStringLiteral("0"), pai);
    l->setObjectName(QLatin1String(nome));
    l->setMinimumWidth(60);
    return l;
}

void imLinha(QStandardItemModel *m, int linha, const QStringList &celulas, const QList<int> &aDireita = {})
{
    for (int c = 0; c < celulas.size(); ++c) {
        auto *i = new QStandardItem(celulas[c]);
        if (aDireita.contains(c))
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // setItem makes the model the owner of the new item and deletes the one that stood in the
        // cell.
        m->setItem(linha, c, i);
    }
}

// The items as rows of NotaFiscalDeEntradaItem: what the server reads of each, the supplier's
// product code travelling as the batch of origin.
data::DataPacket pacoteDosItens(const NotaImportada &n)
{
    data::DataPacket p;
    const auto campo = [&p](const char *nome, data::FieldType t, int tamanho = 0) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = t;
        f.size = tamanho;
        f.originTable = QStringLiteral("NotaFiscalDeEntradaItem");
        f.originColumn = f.name;
        p.fields.append(f);
    };
    using T = data::FieldType;
    // The order of these fields is the order of the values appended below, fourteen of each. A
    // field added here needs its value at the same place in the rows.
    campo("FilialLancamento", T::String, 2), campo("Controle", T::String, 12), campo("CodigoDoProduto", T::String, 10);
    campo("Sequencia", T::String, 3), campo("CodigoDeLocalizacao", T::String, 6), campo("Quantidade", T::Float);
    campo("QuantidadeCaixa", T::Float), campo("QuantidadeUnidade", T::Float), campo("Unidade", T::String, 10);
    campo("ValorUnitario", T::Float), campo("TotalDoItem", T::Float), campo("Desconto", T::Float), campo("Ean13", T::String, 14);
    campo("LoteDeOrigem", T::String, 30);
    // ItemImportado has no location, box and unit quantities or discount, so fixed values go in
    // their places. The zeros are written 0.0 so that the variants hold doubles, like the Float
    // fields they belong to.
    for (const ItemImportado &i : n.itens)
        p.rows.append({n.filialLancamento, n.controle, i.codigoDoProduto, i.sequencia, QStringLiteral("000000"), i.quantidade, 0.0, 0.0, i.unidade,
                       i.valorUnitario, i.totalDoItem, 0.0, i.ean13, i.codigoDoProdutoFornecedor});
    return p;
}

} // namespace

// Builds the three pages and connects the buttons. The pages must be added in this order, because
// the other methods select them by number: 1 for the invoices, 2 for the result.
TForm_ImportarNotaFiscalEntrada::TForm_ImportarNotaFiscalEntrada(remote::ConnectionBroker *logistica, QWidget *parent)
    : QDialog(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))),
      m_pastaInicial(os::installSubFolder(QStringLiteral("Importacao")))
{
    setObjectName(QStringLiteral("Form_ImportarNotaFiscalEntrada"));
    setWindowTitle(imUtf8("Importar nota fiscal eletrônica"));
    setModal(true);
    auto *l = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    l->addWidget(PageControl);

    auto *localizar = new QWidget(PageControl);
    auto *ll = new QVBoxLayout(localizar);
    Button_Localizar = new QPushButton(QStringLiteral("Clique aqui para localizar o arquivo a ser importado"), localizar);
    Button_Localizar->setObjectName(QStringLiteral("Button_Localizar"));
    Button_Localizar->setMinimumHeight(48);
    ll->addStretch();
    ll->addWidget(Button_Localizar);
    ll->addStretch();
    PageControl->addTab(localizar, imUtf8("Localizar arquivo para importação"));

    auto *importacao = new QWidget(PageControl);
    auto *li = new QVBoxLayout(importacao);
    Panel_Importacao = new QWidget(importacao);
    Panel_Importacao->setObjectName(QStringLiteral("Panel_Importacao"));
    auto *lp = new QVBoxLayout(Panel_Importacao);
    lp->setContentsMargins(0, 0, 0, 0);
    // Nine columns, in the order in which mostraNotas lists the values. Counted from 0, the total
    // is column 7, which that method aligns to the right.
    m_notas = new QStandardItemModel(0, 9, this);
    m_notas->setHorizontalHeaderLabels({QStringLiteral("Controle"), QStringLiteral("Nota Fiscal"), imUtf8("Série"), imUtf8("Emissão"),
                                        QStringLiteral("Remetente"), imUtf8("Destinatário"), QStringLiteral("Cfop"), QStringLiteral("Total da Nota"),
                                        imUtf8("Situação")});
    m_itens = new QStandardItemModel(0, 7, this);
    m_itens->setHorizontalHeaderLabels({imUtf8("Sequência"), QStringLiteral("Ean13"), QStringLiteral("Produto"), QStringLiteral("Produto no Fornecedor"),
                                        QStringLiteral("Quantidade"), QStringLiteral("Unidade"), imUtf8("Valor Unitário")});
    m_pedidos = new QStandardItemModel(0, 1, this);
    m_pedidos->setHorizontalHeaderLabels({QStringLiteral("Pedido")});
    DBGrid_Notas = imGrade(Panel_Importacao, "DBGrid_Notas", m_notas);
    DBGrid_Itens = imGrade(Panel_Importacao, "DBGrid_Itens", m_itens);
    DBGrid_Pedidos = imGrade(Panel_Importacao, "DBGrid_Pedidos", m_pedidos);
    lp->addWidget(DBGrid_Notas, 3);
    auto *detalhes = new QHBoxLayout;
    detalhes->addWidget(DBGrid_Itens, 4);
    detalhes->addWidget(DBGrid_Pedidos, 1);
    lp->addLayout(detalhes, 2);
    ProgressBar = new QProgressBar(Panel_Importacao);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    lp->addWidget(ProgressBar);
    auto *rodape = new QHBoxLayout;
    auto *totais = new QFormLayout;
    Label_Registros = imContador(Panel_Importacao, "Label_Registros");
    Label_Notas = imContador(Panel_Importacao, "Label_Notas");
    Label_Itens = imContador(Panel_Importacao, "Label_Itens");
    totais->addRow(QStringLiteral("Total de registros lidos"), Label_Registros);
    totais->addRow(QStringLiteral("Total de notas fiscais"), Label_Notas);
    totais->addRow(QStringLiteral("Total de itens nas notas fiscais"), Label_Itens);
    rodape->addLayout(totais);
    rodape->addStretch();
    Button_Enviar = new QPushButton(QStringLiteral("Enviar notas fiscais para o banco de dados"), Panel_Importacao);
    Button_Enviar->setObjectName(QStringLiteral("Button_Enviar"));
    rodape->addWidget(Button_Enviar);
    lp->addLayout(rodape);
    li->addWidget(Panel_Importacao);
    // Hidden until a file has been read, so the send button cannot be reached before that.
    Panel_Importacao->setVisible(false);
    PageControl->addTab(importacao, imUtf8("Importação das Notas Fiscais"));

    auto *inconsistencias = new QWidget(PageControl);
    auto *lc = new QVBoxLayout(inconsistencias);
    auto *quadro = new QGroupBox(imUtf8("Ocorrências verificadas para rejeição das notas fiscais"), inconsistencias);
    auto *lq = new QVBoxLayout(quadro);
    RichEdit_Log = new QTextEdit(quadro);
    RichEdit_Log->setObjectName(QStringLiteral("RichEdit_Log"));
    RichEdit_Log->setReadOnly(true);
    lq->addWidget(RichEdit_Log);
    lc->addWidget(quadro);
    auto *resultado = new QHBoxLayout;
    Label_Inseridos = imContador(inconsistencias, "Label_Inseridos");
    Label_FaltaInformacao = imContador(inconsistencias, "Label_FaltaInformacao");
    Label_Inconsistencias = imContador(inconsistencias, "Label_Inconsistencias");
    resultado->addWidget(new QLabel(QStringLiteral("Inseridos"), inconsistencias));
    resultado->addWidget(Label_Inseridos);
    resultado->addWidget(new QLabel(imUtf8("Falta informação"), inconsistencias));
    resultado->addWidget(Label_FaltaInformacao);
    resultado->addWidget(new QLabel(imUtf8("Inconsistências"), inconsistencias));
    resultado->addWidget(Label_Inconsistencias);
    resultado->addStretch();
    lc->addLayout(resultado);
    PageControl->addTab(inconsistencias, imUtf8("Inconsistências na importação"));

    auto *barra = new QHBoxLayout;
    barra->addStretch();
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    barra->addWidget(Button_Fechar);
    l->addLayout(barra);

    connect(Button_Localizar, &QPushButton::clicked, this, &TForm_ImportarNotaFiscalEntrada::localizarArquivo);
    connect(Button_Enviar, &QPushButton::clicked, this, &TForm_ImportarNotaFiscalEntrada::enviar);
    connect(Button_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    // This works because imGrade has already set the model: setting another one later would give
    // the grid a new selection model and lose the connection. With no current row the handler
    // passes -1, which empties the detail grids.
    connect(DBGrid_Notas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual, const QModelIndex &) { mostraNota(atual.isValid() ? atual.row() : -1); });
    resize(980, 620);
}

TForm_ImportarNotaFiscalEntrada::~TForm_ImportarNotaFiscalEntrada() = default;

QString TForm_ImportarNotaFiscalEntrada::log() const { return RichEdit_Log->toPlainText(); }

void TForm_ImportarNotaFiscalEntrada::contadores(int linhas, int notas, int itens)
{
    Label_Registros->setText(QString::number(linhas));
    Label_Notas->setText(QString::number(notas));
    Label_Itens->setText(QString::number(itens));
}

void TForm_ImportarNotaFiscalEntrada::localizarArquivo()
{
    QString caminho;
    // When set, this function gives the path in place of the file dialog, and the starting folder
    // is left as it is.
    if (escolheArquivo) {
        caminho = escolheArquivo();
    } else {
        caminho = QFileDialog::getOpenFileName(this, imUtf8("Localizar arquivo para importação"), m_pastaInicial,
                                               // every text file first: a file named otherwise than the shipper's TR*.TXT
                                               // (the demo's sample) is not hidden
                                               QStringLiteral("Arquivos texto (*.TXT *.txt);;Notas fiscais (TR*.TXT tr*.txt)"));
        // The import folder is the start of the first search only; later ones in the same dialog
        // begin in the program's folder.
        m_pastaInicial = QCoreApplication::applicationDirPath();
    }
    if (caminho.isEmpty())
        return;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        ui::showMessage(arquivo.errorString());
        return;
    }
    if (!ui::askYesNo(imUtf8("Confirme o início da operação de importação da Nota Fiscal Eletrônica ?")))
        return;
    const QByteArray bytes = arquivo.readAll();
    // No row and a failed query both give an empty depositor, and the reading goes on: the
    // invoices then carry an empty cliente to the server.
    const QString cliente = [this] {
        try {
            const data::DataPacket p = registers::consulta(
                m_logistica,
                QStringLiteral("Select Valor From LOGISTICACONFIGURACAO Where Filial = :P0 and Usuario = '' and Configuracao = :P1"),
                {data::Param{QStringLiteral("P0"), shell::Config().Filial.trimmed()},
                 data::Param{QStringLiteral("P1"), QLatin1String(ConfiguracaoClienteDaImportacao)}});
            return p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString().trimmed();
        } catch (const data::RemoteError &) {
            return QString();
        }
    }();
    // The new result replaces the earlier one whole, even when it stopped on an error. It must be
    // in place before mostraNotas, which reads it.
    m_leitura = leImportacaoDeNotas(bytes, shell::Config().Filial.trimmed(), cliente);
    mostraNotas();
    if (!m_leitura.erro.isEmpty()) {
        // what was read stays on view, but a file that stopped midway sends nothing
        Panel_Importacao->setVisible(true);
        // Stays disabled until another file is read to its end. enviar tests erro as well, so a
        // call that does not come from the button sends nothing either.
        Button_Enviar->setEnabled(false);
        PageControl->setCurrentIndex(1);
        ui::messageBox(imUtf8("A leitura do arquivo parou: ") + m_leitura.erro + imUtf8("\rNenhuma nota deste arquivo será enviada."), {},
                       ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    contadores(m_leitura.linhas, int(m_leitura.notas.size()), m_leitura.itens);
    Button_Enviar->setEnabled(true);
    Panel_Importacao->setVisible(true);
    ui::showMessage(imUtf8("Processo de recepção dos registros encerrado, siga para a importação."));
    PageControl->setCurrentIndex(1);
}

// Rebuilds the invoice grid from m_leitura and makes the first invoice current. It runs after a
// reading and again after a sending, when the situations have changed.
void TForm_ImportarNotaFiscalEntrada::mostraNotas()
{
    // Removing rows can change the current row and so call mostraNota before the grid is filled
    // again; the range check there covers that.
    m_notas->removeRows(0, m_notas->rowCount());
    m_notas->setRowCount(int(m_leitura.notas.size()));
    for (int i = 0; i < m_leitura.notas.size(); ++i) {
        const NotaImportada &n = m_leitura.notas[i];
        imLinha(m_notas, i,
                {n.controle, n.notaFiscal, n.serieDaNotaFiscal, imData(n.emissao), n.remetente, n.destinatario, n.cfop, imValor(n.totalDaNota),
                 n.situacao},
                {7});
    }
    DBGrid_Notas->resizeColumnsToContents();
    // With no invoices there is no row to make current, so the detail grids are emptied by a
    // direct call. Otherwise setting the current row reaches mostraNota through the connected
    // signal.
    if (m_leitura.notas.isEmpty())
        mostraNota(-1);
    else
        DBGrid_Notas->setCurrentIndex(m_notas->index(0, 0));
}

// The grid's row serves as the index into m_leitura.notas, which holds because the rows are filled
// in list order and sorting is not turned on.
void TForm_ImportarNotaFiscalEntrada::mostraNota(int linha)
{
    m_itens->removeRows(0, m_itens->rowCount());
    m_pedidos->removeRows(0, m_pedidos->rowCount());
    // The detail grids are emptied before this test, so -1 serves to show nothing.
    if (linha < 0 || linha >= m_leitura.notas.size())
        return;
    const NotaImportada &n = m_leitura.notas[linha];
    m_itens->setRowCount(int(n.itens.size()));
    for (int i = 0; i < n.itens.size(); ++i) {
        const ItemImportado &it = n.itens[i];
        imLinha(m_itens, i,
                {it.sequencia, it.ean13, it.codigoDoProduto, it.codigoDoProdutoFornecedor, text::formatFloat(u"#,##0.###", it.quantidade),
                 it.unidade, imValor(it.valorUnitario)},
                {4, 6});
    }
    m_pedidos->setRowCount(int(n.pedidos.size()));
    for (int i = 0; i < n.pedidos.size(); ++i)
        imLinha(m_pedidos, i, {n.pedidos[i]});
    DBGrid_Itens->resizeColumnsToContents();
}

void TForm_ImportarNotaFiscalEntrada::enviar()
{
    if (m_leitura.notas.isEmpty() || !m_leitura.erro.isEmpty())
        return;
    if (!ui::askYesNo(imUtf8("Confirme o início da operação de importação das notas fisais de entrada ?")))
        return;
    // At least 1, since an empty list has returned above: with a maximum of 0 the bar would show a
    // busy indicator instead of progress.
    ProgressBar->setMaximum(int(m_leitura.notas.size()));
    ProgressBar->setValue(0);
    m_inseridos = m_rejeitados = 0;
    const QString filial = shell::Config().Filial.trimmed();
    for (int k = 0; k < m_leitura.notas.size(); ++k) {
        NotaImportada &n = m_leitura.notas[k];
        ProgressBar->setValue(k + 1);
        // Lets the bar repaint during the loop. User input is held back, because a click could
        // otherwise start a new reading that replaces m_leitura while n still refers into it, or
        // start a second sending.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The arguments carry no names, so their order alone tells them apart. The last two are
        // the items as a packet and a single order: of the links "009501" and "009502", the second
        // is sent.
        remote::Args a{n.filialLancamento, n.controle, n.filial, n.serieDaNotaFiscal, n.notaFiscal, QVariant(n.emissao), QVariant(n.entrada),
                       n.cliente, n.remetente, n.destinatario, n.situacao, n.cfop, n.baseDeCalculoDoIcms, n.valorDoIcms,
                       n.baseDeCalculoDoIcmsSubstituicao, n.valorDoIcmsSubstituicao, n.valorTotalDosProdutos, n.valorDoFrete, n.seguro,
                       n.outrasDespesas, n.valorDoIpi, n.totalDaNota, n.freteCifFob, n.quantidadeDeVolumes, n.pesoBruto, n.pesoCubado,
                       n.origemDaNota, QVariant::fromValue(pacoteDosItens(n)), n.pedidoAtual()};
        QString resposta;
        try {
            resposta = m_logistica->appServer().call(QStringLiteral("NotaFiscalDeEntradaEletronica"), a).toString();
        } catch (const data::RemoteError &e) {
            // Gives a failed call the form of a refusal, whose first character is not "0". It is
            // then counted and logged below like the server's own, and the loop goes on to the
            // next invoice.
            resposta = QStringLiteral("1") + e.message();
        }
        // The first character decides: "0" is accepted, anything else is refused, an empty answer
        // included.
        if (resposta.startsWith(u'0')) {
            ++m_inseridos;
            n.situacao = QLatin1String(InseridaOk);
            RichEdit_Log->append(resposta);
            // the Controle the server gave stands at 56-67: a shorter answer names none to check
            if (resposta.size() >= 67) {
                // The invoice has been accepted by now, so a failure of this second call is logged
                // and the invoice still counts as inserted. mid counts from 0: 12 characters from
                // 55 are positions 56 to 67.
                try {
                    m_logistica->appServer().call(QStringLiteral("ConferenciaNotaDeEntrada"), {filial, resposta.mid(55, 12)});
                } catch (const data::RemoteError &e) {
                    RichEdit_Log->append(e.message());
                }
            }
        } else {
            ++m_rejeitados;
            // Decoded as UTF-8 for its accented letter; the plain ASCII text of the other case can
            // go through QLatin1String.
            n.situacao = QString::fromUtf8(Inconsistencia);
            RichEdit_Log->append(QStringLiteral("Documento rejeitado: Nota Fiscal : ") + n.notaFiscal + QStringLiteral(" Série ") + n.serieDaNotaFiscal
                                 + QStringLiteral(" Pedido ") + n.pedidoAtual());
            RichEdit_Log->append(resposta);
        }
    }
    mostraNotas();
    Label_Inseridos->setText(QString::number(m_inseridos));
    // The answers are split into accepted and refused, so nothing is counted for this label.
    Label_FaltaInformacao->setText(QStringLiteral("0"));
    Label_Inconsistencias->setText(QString::number(m_rejeitados));
    PageControl->setCurrentIndex(2);
}

} // namespace cv::warehouse
