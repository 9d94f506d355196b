/*
 * Lets the user tick irregularity codes of an issued CT-e, type a correction for each, record them
 * in its history on the server and print the correction letter. The ticked boxes with text become
 * one list, and that same list goes to the server call, to the check for unsaved changes and to
 * the page. The row being corrected is read through m_linha at the moment of each action, so the
 * window holds no copy of it. Printing saves first when the list differs from m_salvas, then reads
 * the branch, builds the ready-made strings and draws one A4 sheet. The drawing functions touch
 * neither widgets nor server and take what they print as arguments.
 */
#include "cte/CartaCorrecao.h"

#include "cte/LinhaDoAtendimento.h"
#include "cte/TelaDeSefaz.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace cv::cte {

namespace consulta {
// The namespace keeps this text apart from the FilialDaCarta struct, which has the same name.
// leFilial fills :Filial and reads these columns by name, so a column dropped here must also be
// dropped there.
inline constexpr auto FilialDaCarta =
    "Select CNPJ, Inscricao,TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep from Filial where Filial = :Filial";
}

namespace {

// Adjacent literals are joined by the compiler with nothing between them, so the blank at the end
// of a piece is what separates the words. The text holds accented letters and has to be turned
// into a QString with fromUtf8.
const char *const kParagrafoDaCarta =
    "Para atendimento aos dispositivos regulamentares da legislação fiscal comunicamos V.Sª(s) que, ao conferirmos a(s) Nota(s) "
    "Fiscal(is) em referência, constatamos a(s) irregularidade(s) abaixo indicada(s) pelo(s) respectivo(s) código(s), pedindo "
    "considerar(em) a(s) correção(ões) adiante efetuada(s), além das providências cabíveis.";
const char *const kFechoDaCarta =
    "Para evitar-se qualquer sansão fiscal, solicitamos acusarem o recebimento desta, na cópia que acompanha, devendo a via de "
    "V.S(as), ficar juntamente com a Nota Fiscal em questão.";

// Text placed in a box of the letter, named for whoever reads the page.
void textoDaCarta(print::Canvas &c, const QRectF &mm, const QString &texto, const QString &nome = {},
                  Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter, bool quebra = false)
{
    // The item takes the font the canvas has at this moment, so setFont must come before the call;
    // a later setFont does not change items already on the page. The rectangle is in millimetres,
    // and text stays on one line unless quebra is true.
    print::PageItem i;
    i.kind = print::PageItem::Kind::Text;
    i.rectMm = mm;
    i.text = texto;
    i.font = c.font();
    i.align = alinhamento;
    i.wordWrap = quebra;
    i.name = nome;
    c.page().items.append(i);
}

// Gives the letter a single typeface, so that callers choose only size and weight.
print::FontSpec fonteDaCarta(double pontos, bool negrito = false)
{
    print::FontSpec f;
    f.family = QStringLiteral("Arial");
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

} // namespace

// Turns the raw records into the strings the page prints. The place beside the date is the
// session's city and the company is the installation's name, while CNPJ, state registration and
// address come from the branch record. The date is a parameter, so the result depends on the
// arguments alone.
VariaveisDaCarta variaveisDaCarta(const FilialDaCarta &f, const DadosDoAtendimento &l, const QString &cidadeDaSessao,
                                  const QString &nomeDaInstalacao, QDate hoje)
{
    VariaveisDaCarta v;
    // Quoted parts of the mask are printed as they stand; dd, mmmm and yyyy become the two-digit
    // day, the month's name and the year.
    v.Cidade = cidadeDaSessao.trimmed() + QStringLiteral(" , ") + text::formatDate(u"dd' de 'mmmm' de 'yyyy", hoje);
    v.Empresa = nomeDaInstalacao.trimmed();
    v.Cnpj = f.CNPJ;
    v.IE = f.Inscricao;
    v.Endereco = enderecoDaCarta(f.TipoDeEndereco, f.Endereco, f.Numero);
    v.BairroMaisCep = f.Bairro.trimmed() + QStringLiteral(" - CEP ") + f.Cep;
    v.CidadeMaisUf = QStringLiteral("CEP ") + f.Cidade.trimmed() + u'-' + f.Uf.trimmed();
    // These two lines describe the addressee and come from the CT-e row, unlike the fields above,
    // which describe the issuer.
    v.RespEndereco = l.TipoDeEnderecoTom.trimmed() + u' ' + l.EnderecoTom.trimmed() + u' ' + l.NumeroTom.trimmed();
    v.RespCidade = l.CidadeTom.trimmed() + u' ' + l.UfTom.trimmed();
    return v;
}

// Lays the letter out with fixed positions from top to bottom. The legend's height follows the
// number of codes and the blocks below it are placed from its end. With 45 codes and ten slots the
// receipt box ends at 282.5 mm, only 2.5 mm above the bottom margin of the 297 mm sheet, so a
// taller legend row or one more slot needs space taken from elsewhere.
print::PageDocument paginaDaCarta(const VariaveisDaCarta &v, const DadosDoAtendimento &l, const QList<CorrecaoDaCarta> &correcoes)
{
    print::PageSetup folha = print::PageSetup::a4();
    folha.marginsMm = QMarginsF(15, 12, 15, 12);
    folha.title = QString::fromUtf8("Carta de Correção");
    // The lambda captures the arguments by reference, so it must run before this function returns.
    return print::drawPages(folha, [&](print::Canvas &c) {
        // These two numbers repeat the sheet's side margins: 15 mm on the left, and 15 + 180 = 195
        // leaves 15 mm on the right of a 210 mm sheet. Changing marginsMm alone would not move the
        // text.
        const double x = 15, largura = 180;
        // issuer
        c.setFont(fonteDaCarta(11, true));
        textoDaCarta(c, {x, 12, largura, 5}, v.Empresa, QStringLiteral("Empresa"));
        c.setFont(fonteDaCarta(9));
        textoDaCarta(c, {x, 17, largura, 4}, v.Endereco, QStringLiteral("Endereco"));
        textoDaCarta(c, {x, 21, largura, 4}, v.BairroMaisCep, QStringLiteral("BairroMaisCep"));
        textoDaCarta(c, {x, 25, largura, 4}, v.CidadeMaisUf, QStringLiteral("CidadeMaisUf"));
        textoDaCarta(c, {x, 29, largura, 4}, v.Cnpj, QStringLiteral("Cnpj"));
        c.line(x, 35, x + largura, 35, 0.3);
        c.setFont(fonteDaCarta(13, true));
        textoDaCarta(c, {x, 38, largura, 7}, QString::fromUtf8("Comunicação de Irregularidades em Documento Fiscal"), QStringLiteral("Titulo"),
                     Qt::AlignCenter);
        c.setFont(fonteDaCarta(10));
        textoDaCarta(c, {x, 48, largura, 5}, v.Cidade, QStringLiteral("Cidade"), Qt::AlignRight | Qt::AlignVCenter);
        // addressee
        textoDaCarta(c, {x, 55, 8, 5}, QStringLiteral("A"));
        c.setFont(fonteDaCarta(10, true));
        textoDaCarta(c, {x, 60, largura, 5}, l.RazaoSocialTom.trimmed(), QStringLiteral("RazaoSocialTom"));
        c.setFont(fonteDaCarta(10));
        textoDaCarta(c, {x, 65, largura, 5}, v.RespEndereco, QStringLiteral("RespEndereco"));
        textoDaCarta(c, {x, 70, largura, 5}, v.RespCidade, QStringLiteral("RespCidade"));
        textoDaCarta(c, {x, 78, largura, 5}, QStringLiteral("Prezado(s) Senhor(es)"));
        textoDaCarta(c, {x, 84, largura, 14}, QString::fromUtf8(kParagrafoDaCarta), QStringLiteral("Paragrafo"),
                     Qt::AlignLeft | Qt::AlignTop, true);
        c.setFont(fonteDaCarta(10, true));
        textoDaCarta(c, {x, 100, 62, 5}, QStringLiteral("Nº do Conhecimento/NotaFiscal:"));
        c.setFont(fonteDaCarta(10));
        textoDaCarta(c, {x + 62, 100, 50, 5}, l.Conhecimento.trimmed(), QStringLiteral("Conhecimento"));
        c.setFont(fonteDaCarta(10, true));
        textoDaCarta(c, {x + 120, 100, 12, 5}, QStringLiteral("Data:"));
        c.setFont(fonteDaCarta(10));
        textoDaCarta(c, {x + 132, 100, 48, 5}, text::dateToStr(l.DataDeEmissao), QStringLiteral("DataDeEmissao"));

        // the legend of the 45 codes, by code, in three columns
        QList<const CampoDaCarta *> porCodigo;
        // The table is in screen order, so pointers to its entries are sorted and the table itself
        // stays as it is. They point into the table, which is why the loop takes a reference and
        // not a copy.
        for (const CampoDaCarta &k : kCamposDaCarta)
            porCodigo << &k;
        std::sort(porCodigo.begin(), porCodigo.end(), [](auto *a, auto *b) { return a->codigo < b->codigo; });
        const double topo = 108, linha = 3.9, coluna = largura / 3;
        // Rounds up so that the last column takes the shortfall: 45 codes give 47 / 3 = 15 rows,
        // and 46 would give 48 / 3 = 16. Rounding down would send the leftover codes to a fourth
        // column outside the frame.
        const int porColuna = int((porCodigo.size() + 2) / 3);
        // The height is 5 mm of heading, the rows and 1 mm of slack; for 15 rows that is 5 + 58.5
        // + 1 = 64.5 mm, from 108 to 172.5.
        c.rect({x, topo, largura, 5 + porColuna * linha + 1}, 0.3);
        for (int k = 0; k < 3; ++k) {
            const double cx = x + k * coluna;
            c.setFont(fonteDaCarta(8, true));
            textoDaCarta(c, {cx + 1, topo, 9, 5}, QString::fromUtf8("Cód."));
            textoDaCarta(c, {cx + 10, topo, coluna - 11, 5}, QStringLiteral("Irregularidade"));
            // The frame already draws the left edge of the first column, so only the two inner
            // dividers are added.
            if (k > 0)
                c.line(cx, topo, cx, topo + 5 + porColuna * linha + 1, 0.2);
        }
        c.line(x, topo + 5, x + largura, topo + 5, 0.2);
        c.setFont(fonteDaCarta(7.5));
        for (int i = 0; i < porCodigo.size(); ++i) {
            // Codes run down a column before passing to the next. With 15 rows, i = 16 falls in
            // column 1, row 1, at x = 15 + 60 = 75 and y = 108 + 5.5 + 3.9 = 117.4. An empty table
            // never gets here, so porColuna cannot be a zero divisor.
            const double cx = x + (i / porColuna) * coluna, cy = topo + 5.5 + (i % porColuna) * linha;
            // The number in the item's name is the position in the sorted legend, starting at 1,
            // and not the code.
            textoDaCarta(c, {cx + 1, cy, 9, linha}, codigoDaCarta(porCodigo[i]->codigo), QStringLiteral("Legenda%1").arg(i + 1));
            textoDaCarta(c, {cx + 10, cy, coluna - 11, linha}, QString::fromUtf8(porCodigo[i]->legenda));
        }

        // the corrections to be considered: ten slots
        const double caixa = topo + 5 + porColuna * linha + 5, alturaDoSlot = 5;
        // 6 mm of title, 5 mm of column headings and the slots; ten slots of 5 mm make 61 mm, so
        // the box ends at 237.5.
        c.rect({x, caixa, largura, 6 + 5 + kMaximoDeCorrecoes * alturaDoSlot}, 0.3);
        c.setFont(fonteDaCarta(10, true));
        textoDaCarta(c, {x, caixa, largura, 6}, QString::fromUtf8("Retificações a serem consideradas"), {}, Qt::AlignCenter);
        c.line(x, caixa + 6, x + largura, caixa + 6, 0.2);
        c.setFont(fonteDaCarta(9, true));
        textoDaCarta(c, {x + 1, caixa + 6, 12, 5}, QString::fromUtf8("Cód."));
        textoDaCarta(c, {x + 16, caixa + 6, largura - 17, 5}, QStringLiteral("Irregularidade"));
        c.line(x, caixa + 11, x + largura, caixa + 11, 0.2);
        c.line(x + 14, caixa + 6, x + 14, caixa + 11 + kMaximoDeCorrecoes * alturaDoSlot, 0.2);
        c.setFont(fonteDaCarta(9));
        for (int n = 0; n < kMaximoDeCorrecoes; ++n) {
            const double y = caixa + 11 + n * alturaDoSlot;
            // Unused slots are still drawn with empty text, so the blank lines and the names Cod1,
            // Irreg1 and so on exist whatever the number of corrections. The test also keeps the
            // index inside the list, and anything beyond the last slot would not be printed.
            const bool cheio = n < correcoes.size();
            textoDaCarta(c, {x + 1, y, 12, alturaDoSlot}, cheio ? codigoDaCarta(correcoes[n].codigo) : QString(),
                         QStringLiteral("Cod%1").arg(n + 1), Qt::AlignCenter);
            textoDaCarta(c, {x + 16, y, largura - 17, alturaDoSlot}, cheio ? correcoes[n].texto : QString(),
                         QStringLiteral("Irreg%1").arg(n + 1));
            // The first slot already has the heading's line as its upper edge.
            if (n > 0)
                c.line(x, y, x + largura, y, 0.1);
        }

        // closing and receipt
        const double fim = caixa + 11 + kMaximoDeCorrecoes * alturaDoSlot + 3;
        c.setFont(fonteDaCarta(9.5));
        textoDaCarta(c, {x, fim, largura, 9}, QString::fromUtf8(kFechoDaCarta), QStringLiteral("Fecho"), Qt::AlignLeft | Qt::AlignTop,
                     true);
        textoDaCarta(c, {x, fim + 10, largura, 5}, QStringLiteral("Sem outro motivo para o momento, subscrevemo-nos."));
        textoDaCarta(c, {x, fim + 17, 90, 5}, QStringLiteral("Atenciosamente,"));
        c.setFont(fonteDaCarta(9.5, true));
        textoDaCarta(c, {x, fim + 23, 90, 5}, v.Empresa);
        c.setFont(fonteDaCarta(9.5));
        textoDaCarta(c, {x, fim + 28, 90, 5}, v.Cnpj);
        textoDaCarta(c, {x, fim + 33, 90, 5}, v.IE, QStringLiteral("IE"));
        // Shares the height of the signature lines on the left, which are 90 mm wide and end at
        // 105, while the box starts at 110 and reaches the right margin at 195.
        const QRectF recibo(x + 95, fim + 15, largura - 95, 27);
        c.rect(recibo, 0.3);
        c.setFont(fonteDaCarta(9, true));
        textoDaCarta(c, {recibo.x() + 2, recibo.y() + 1, recibo.width() - 4, 5}, QStringLiteral("Acusamos o recebimento da 1a. via"));
        c.setFont(fonteDaCarta(8));
        c.line(recibo.x() + 2, recibo.y() + 13, recibo.right() - 2, recibo.y() + 13, 0.2);
        textoDaCarta(c, {recibo.x() + 2, recibo.y() + 13.5, recibo.width() - 4, 4}, QStringLiteral("Local e Data"), {}, Qt::AlignCenter);
        c.line(recibo.x() + 2, recibo.y() + 22, recibo.right() - 2, recibo.y() + 22, 0.2);
        textoDaCarta(c, {recibo.x() + 2, recibo.y() + 22.5, recibo.width() - 4, 4}, QStringLiteral("Carimbo e Assinatura"), {},
                     Qt::AlignCenter);
    });
}

// Builds the window in code and ends by filling the freight panel. The row source may be null: the
// window then opens with empty panel fields and Salvar refuses to record. A source that is given
// must outlive the window, which asks it for the current row again on saving and printing.
TForm_CartaCorrecao::TForm_CartaCorrecao(const LinhaDoAtendimento *linha, remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_linha(linha), m_operacional(tela::brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_CartaCorrecao"));
    setWindowTitle(QString::fromUtf8("Carta de Correção"));
    // Closing destroys the window, so a pointer to it must not be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 640);
    shell::TeclaDeAjuda(this);
    ClientDataSet_Geral = tela::conjunto(this, "ClientDataSet_Geral", m_operacional);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 6);

    // the 45 boxes with their editors below, in the screen's order, five to a row
    auto *campos = new QWidget;
    auto *grade = new QGridLayout(campos);
    grade->setHorizontalSpacing(10);
    grade->setVerticalSpacing(2);
    constexpr int kPorLinha = 5;
    int i = 0;
    for (const CampoDaCarta &k : kCamposDaCarta) {
        auto *caixa = new QCheckBox(codigoDaCarta(k.codigo) + QStringLiteral(" - ") + QString::fromUtf8(k.rotulo), campos);
        // The object names of the box and its editor carry the code, not the position on the
        // screen, so they stay the same when the table is reordered.
        caixa->setObjectName(QStringLiteral("CheckBox%1").arg(k.codigo));
        auto *editor = new QLineEdit(campos);
        editor->setObjectName(QStringLiteral("Edit%1").arg(k.codigo));
        editor->setProperty("tag", k.codigo);
        // An editor starts locked like its unticked box; only marca opens it.
        editor->setEnabled(false);
        // Each field uses two grid rows, the box above and its editor below. For i = 7 the box
        // goes to row 2, column 2 and the editor to row 3, column 2.
        grade->addWidget(caixa, (i / kPorLinha) * 2, i % kPorLinha);
        grade->addWidget(editor, (i / kPorLinha) * 2 + 1, i % kPorLinha);
        // Taken before the append, so it is the position the entry is about to get. The signal
        // carries this index and not a pointer to the entry, since the list may move its entries
        // as it grows; entries must therefore not be removed or reordered later.
        const int indice = int(m_campos.size());
        connect(caixa, &QCheckBox::toggled, this, [this, indice](bool marcado) { marca(indice, marcado); });
        m_campos.append({&k, caixa, editor});
        ++i;
    }
    auto *rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("ScrollBox_Campos"));
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(campos);
    raiz->addWidget(rolagem, 1);

    GroupBox_Responsavel = new QGroupBox(QString::fromUtf8("Dados Responsável pelo Frete"), this);
    GroupBox_Responsavel->setObjectName(QStringLiteral("GroupBox_Responsavel"));
    auto *resp = new QGridLayout(GroupBox_Responsavel);
    // The fields only display data: they can't be edited, and NoFocus makes the Tab key pass over
    // them.
    auto somenteLeitura = [this](const char *nome) {
        auto *e = new QLineEdit(GroupBox_Responsavel);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    Edit_RespFrete = somenteLeitura("Edit_RespFrete");
    Edit_EndCobranca = somenteLeitura("Edit_EndCobranca");
    Edit_InscrEstadual = somenteLeitura("Edit_InscrEstadual");
    Edit_Contato = somenteLeitura("Edit_Contato");
    resp->addWidget(new QLabel(QStringLiteral("Resp. Frete"), GroupBox_Responsavel), 0, 0);
    resp->addWidget(Edit_RespFrete, 0, 1, 1, 3);
    resp->addWidget(new QLabel(QString::fromUtf8("End. Cobrança"), GroupBox_Responsavel), 1, 0);
    resp->addWidget(Edit_EndCobranca, 1, 1, 1, 3);
    resp->addWidget(new QLabel(QStringLiteral("Inscr.Estadual"), GroupBox_Responsavel), 2, 0);
    resp->addWidget(Edit_InscrEstadual, 2, 1);
    resp->addWidget(new QLabel(QStringLiteral("Contato Cobrança... Sr(a)"), GroupBox_Responsavel), 2, 2);
    resp->addWidget(Edit_Contato, 2, 3);
    resp->setColumnStretch(1, 1);
    resp->setColumnStretch(3, 1);
    raiz->addWidget(GroupBox_Responsavel);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    Button_Salvar = new QPushButton(QStringLiteral("Salvar"), this);
    Button_Salvar->setObjectName(QStringLiteral("Button_Salvar"));
    Button_Imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    Button_Imprimir->setObjectName(QStringLiteral("Button_Imprimir"));
    // Stays disabled until Salvar has made its first call to the server.
    Button_Imprimir->setEnabled(false);
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    for (QPushButton *b : {Button_Salvar, Button_Imprimir, Button_Fechar})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    connect(Button_Salvar, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(Button_Imprimir, &QPushButton::clicked, this, &TForm_CartaCorrecao::Imprimir);
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Must come after the four panel fields are created, since it writes to them directly.
    mostraResponsavel();
}

TForm_CartaCorrecao::~TForm_CartaCorrecao() = default;

// Looks a box up by its code, not by its index in m_campos, and returns null for a code the table
// does not have.
QCheckBox *TForm_CartaCorrecao::caixa(int codigo) const
{
    for (const CampoNaTela &c : m_campos)
        if (c.campo->codigo == codigo)
            return c.caixa;
    return nullptr;
}

// Same search as caixa, giving the editor; the caller has to allow for null here too.
QLineEdit *TForm_CartaCorrecao::editor(int codigo) const
{
    for (const CampoNaTela &c : m_campos)
        if (c.campo->codigo == codigo)
            return c.editor;
    return nullptr;
}

// Keeps an editor in step with its box. Unticking erases the typed text, so ticking again starts
// from an empty field and no hidden text can reach the letter.
void TForm_CartaCorrecao::marca(int indice, bool marcado)
{
    QLineEdit *e = m_campos[indice].editor;
    if (!marcado)
        e->clear();
    // Has to come before setFocus, because a disabled widget does not accept the focus.
    e->setEnabled(marcado);
    if (marcado)
        e->setFocus();
}

void TForm_CartaCorrecao::mostraResponsavel()
{
    const std::optional<DadosDoAtendimento> l = m_linha ? m_linha->linhaAtual() : std::nullopt;
    // With no current row an empty record is used, which blanks the four fields.
    const DadosDoAtendimento d = l.value_or(DadosDoAtendimento{});
    // Joins only the parts that have text, so a missing one leaves no double separator: "Rua", ""
    // and "10" give "Rua 10".
    auto junta = [](std::initializer_list<QString> partes, QChar entre = u' ') {
        QStringList lista;
        for (const QString &p : partes)
            if (!p.trimmed().isEmpty())
                lista << p.trimmed();
        return lista.join(entre);
    };
    Edit_RespFrete->setText(junta({d.CnpjResponsavelPeloFrete, d.RazaoSocialTom}, u' '));
    Edit_EndCobranca->setText(junta({d.TipoDeEnderecoTom, d.EnderecoTom, d.NumeroTom, d.BairroTom, d.CidadeTom, d.UfTom}));
    Edit_InscrEstadual->setText(d.InscricaoTom.trimmed());
    Edit_Contato->setText(junta({d.NomeContatoTom, d.TelefoneTom}));
}

// Collects the corrections in screen order, which is also the order of the printed slots. A ticked
// box with an empty or blank editor is left out without notice. The text itself is kept as typed,
// outer spaces included.
QList<CorrecaoDaCarta> TForm_CartaCorrecao::correcoes() const
{
    QList<CorrecaoDaCarta> lista;
    for (const CampoNaTela &c : m_campos)
        if (c.caixa->isChecked() && c.editor->isEnabled() && !c.editor->text().trimmed().isEmpty())
            lista.append({c.campo->codigo, c.editor->text()});
    return lista;
}

// All lines or none, in one server call; the lines' date, time and user are the server's.
bool TForm_CartaCorrecao::Salvar()
{
    // Read once, so that what is counted, sent and remembered in m_salvas is the same list.
    const QList<CorrecaoDaCarta> lista = correcoes();
    const ContagemDaCarta contagem = contagemDaCarta(lista.size());
    if (contagem != ContagemDaCarta::Permitida) {
        ui::messageBox(avisoDaContagem(contagem), QString(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    const std::optional<DadosDoAtendimento> l = m_linha ? m_linha->linhaAtual() : std::nullopt;
    if (!l) {
        ui::showMessage(QString::fromUtf8("Não há registro marcado para inclusão de Carta de Correção..."));
        return false;
    }
    // The flag carries the outcome out of the try block, so the button is enabled on either
    // result. An error from the call is not shown in its own words; the user gets the fixed
    // message below.
    bool gravou = false;
    try {
        m_operacional->appServer().call(QStringLiteral("CnhHistorico"),
                                        {l->FilialLancamento.trimmed(), l->Controle.trimmed(), QVariant::fromValue(pacoteDaCarta(lista))});
        gravou = true;
    } catch (const std::exception &) {
    }
    // Enabled even after a failed call. That doesn't let an unrecorded letter through, because
    // Imprimir tries to save again and stops if that fails.
    Button_Imprimir->setEnabled(true);
    if (!gravou) {
        ui::showMessage(QString::fromUtf8("Não foi possível salvar os Dados da Carta Correção no Histórico do Conhecimento."));
        return false;
    }
    // Set only on success, so after a failure Imprimir still compares with the last list that was
    // really recorded.
    m_salvas = lista;
    ui::showMessage(QString::fromUtf8("Dados da Carta Correção salvos com sucesso no Histórico do Conhecimento."));
    return true;
}

// Reads the issuer's data with the window's general data set, closing it first because an earlier
// query may have left it open. A branch that is not found gives an empty record, not an empty
// optional, so the letter still prints, without those data. Errors from the query are left to the
// caller.
std::optional<FilialDaCarta> TForm_CartaCorrecao::leFilial(const QString &filial)
{
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::FilialDaCarta));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), filial.trimmed());
    ClientDataSet_Geral->open();
    if (ClientDataSet_Geral->isEmpty())
        return FilialDaCarta{};
    auto campo = [this](const char *nome) { return ClientDataSet_Geral->fieldByName(QLatin1String(nome))->asString(); };
    // The values are given by position, so they must follow the order of the struct's fields. They
    // are read before the data set is closed.
    FilialDaCarta f{campo("CNPJ"), campo("Inscricao"), campo("TipoDeEndereco"), campo("Endereco"), campo("Numero"),
                    campo("Bairro"), campo("Cidade"), campo("Uf"), campo("Cep")};
    ClientDataSet_Geral->close();
    return f;
}

// Saved again only when the letter changed since its last save, so a reprint writes no line
// twice; a letter whose lines could not be recorded is not printed.
void TForm_CartaCorrecao::Imprimir()
{
    const QList<CorrecaoDaCarta> lista = correcoes();
    if (contagemDaCarta(lista.size()) == ContagemDaCarta::MaisDeDez) {
        ui::messageBox(avisoDaContagem(ContagemDaCarta::MaisDeDez), QString(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    // An empty m_salvas means nothing was recorded yet in this window, so the first print goes
    // through Salvar.
    if (!m_salvas || *m_salvas != lista) {
        // Salvar has already told the user why it returned false. The second test lets a letter
        // with no corrections go on to print, since it has no lines that could be missing from the
        // history.
        if (!Salvar() && !lista.isEmpty())
            return;
    }
    const std::optional<DadosDoAtendimento> l = m_linha ? m_linha->linhaAtual() : std::nullopt;
    // Ends without a message; there is no addressee or CT-e number to put on the letter.
    if (!l)
        return;
    std::optional<FilialDaCarta> filial;
    try {
        filial = leFilial(l->FilialLancamento);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    const shell::TConfig &c = shell::Config();
    // The optional can be read without a test: leFilial returns a record on both of its paths, and
    // an exception has already left the method above.
    const VariaveisDaCarta v = variaveisDaCarta(*filial, *l, c.Cidade, c.NomeDaInstalacao, QDate::currentDate());
    print::previewPagesPrinted(paginaDaCarta(v, *l, lista));
}

// Keeps one window at a time by bringing forward the one already on the screen. The row source
// passed in must live as long as a window created here, which keeps using it.
TForm_CartaCorrecao *AbreCartaCorrecao(const LinhaDoAtendimento &linha, remote::ConnectionBroker *operacional)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *aberta = qobject_cast<TForm_CartaCorrecao *>(w); aberta && aberta->isVisible()) {
            aberta->showNormal();
            aberta->raise();
            aberta->activateWindow();
            return aberta;
        }
    auto *tela = new TForm_CartaCorrecao(&linha, operacional);
    tela->show();
    return tela;
}

void registraTelaCartaCorrecao()
{
    // The row source is looked up when the screen is created, not at registration, so it is the
    // one in force at that moment.
    ui::registerScreen(QStringLiteral("TForm_CartaCorrecao"), [] { return new TForm_CartaCorrecao(linhaDoAtendimento()); });
}

} // namespace cv::cte
