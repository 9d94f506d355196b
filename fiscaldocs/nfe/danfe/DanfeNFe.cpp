/*
 * Turns the XML of an NF-e, alone or inside an nfeProc, into the A4 pages of its DANFE, to be
 * previewed or exported as PDF. The entry points merge the Name=Value parameters into the
 * settings; PaginasDoDanfe then refuses unsuitable XML, flattens the note into path and text pairs
 * and hands them to a drawing class. That class works from top to bottom: a block takes the height
 * where it starts and returns the height below it, while the product table returns the next item
 * to print. Page numbers are written in a last pass, because the page count is known only after
 * the drawing.
 */
#include "fiscaldocs/nfe/danfe/DanfeNFe.h"

#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/DesenhoDocumento.h"
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/xml/XmlDocument.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>

#include <algorithm>

namespace cv::fiscal::nfe {

using cv::print::Canvas;
using cv::print::FontSpec;
using cv::print::PageItem;

namespace {

// What the received store accepts: a bigger text is no NF-e the system keeps.
constexpr qsizetype kTamanhoMaximoDoXml = 2 * 1024 * 1024;

// The leaves of an element by their path from it ("emit/enderEmit/xLgr"), in document order,
// namespaces aside: every layout names its nodes alike, whatever prefix a sender chose.
class FolhasDoXml
{
public:
    // An empty set answers every lookup with an empty text, which is how a note without protocol
    // or billing is represented.
    FolhasDoXml() = default;
    explicit FolhasDoXml(const cv::xml::Node &no, const QStringList &semEntrar = {}) { juntar(no, QString(), semEntrar); }

    // The first leaf whose path is `sufixo` or ends with "/" + it, trimmed.
    QString valor(const QString &sufixo) const
    {
        // The added slash makes the match fall on whole element names: "ICMSTot/vNF" finds
        // "total/ICMSTot/vNF", while a name that merely ends in the same letters is passed over.
        // The first match is returned even when its text is empty.
        const QString fim = QLatin1Char('/') + sufixo;
        for (const auto &[caminho, texto] : m_folhas)
            if (caminho == sufixo || caminho.endsWith(fim))
                return texto;
        return {};
    }
    // The same inside the group `grupo` ("ICMS" finds "imposto/ICMS/ICMS00/vBC", never a
    // PIS or COFINS field of the same name).
    QString valorEm(const QString &grupo, const QString &folha) const
    {
        // The slashes on both sides of the group keep "ICMS" from matching "ICMS00" or "ICMSTot".
        // A group at the very start of a path has no slash before it, hence the separate
        // startsWith test.
        const QString dentro = QLatin1Char('/') + grupo + QLatin1Char('/'), fim = QLatin1Char('/') + folha;
        for (const auto &[caminho, texto] : m_folhas)
            if ((caminho.contains(dentro) || caminho.startsWith(grupo + QLatin1Char('/'))) && caminho.endsWith(fim))
                return texto;
        return {};
    }

private:
    void juntar(const cv::xml::Node &no, const QString &caminho, const QStringList &semEntrar)
    {
        // Only elements without child elements are recorded, so attributes and the text of a
        // parent are not found by a lookup. The names to skip are not passed down: they apply to
        // the direct children of the starting node, and a deeper element of the same name is still
        // read.
        for (const cv::xml::Node &filho : no.childElements()) {
            const QString nome = filho.localName();
            if (semEntrar.contains(nome))
                continue;
            const QString aqui = caminho.isEmpty() ? nome : caminho + QLatin1Char('/') + nome;
            if (filho.childElements().isEmpty())
                m_folhas.append({aqui, filho.text().trimmed()});
            else
                juntar(filho, aqui, {});
        }
    }

    QList<QPair<QString, QString>> m_folhas;
};

// The XML's numbers are written with a point; the DANFE prints them the Brazilian way.
QString numeroDoXml(const QString &valor, const char16_t *mascara)
{
    if (valor.isEmpty())
        return {};
    // A text that is no number is printed as it came instead of being dropped; "1234.5" with the
    // money mask becomes "1.234,50".
    const auto n = cv::text::parseNumber(valor, cv::text::kPoint);
    return n ? cv::text::formatFloat(mascara, *n) : valor;
}

QString dinheiro(const QString &valor) { return numeroDoXml(valor, u"###,###,##0.00"); }

// "2014-05-20" and "2014-05-20T10:00:00-03:00" alike.
QString dataDoXml(const QString &valor)
{
    // Only the first ten characters are parsed, so the day is the one written by the sender, with
    // no conversion from its time offset. A text that is no date, the empty one included, is
    // returned unchanged.
    const QDate d = QDate::fromString(valor.left(10), Qt::ISODate);
    return d.isValid() ? cv::text::dateToStr(d) : valor;
}

// The time of a date-time as written ("2014-05-20T10:00:00-03:00" gives "10:00:00").
QString horaDoXml(const QString &valor) { return valor.size() >= 19 ? valor.mid(11, 8) : QString(); }

// Pads the number to nine digits; a text that toLongLong refuses, such as an empty one, is printed
// as received.
QString numeroDaNota(const QString &nNF)
{
    bool ok = false;
    const qlonglong n = nNF.toLongLong(&ok);
    return ok ? cv::text::formatFloat(u"000,000,000", double(n)) : nNF;
}

QString serieDaNota(const QString &serie)
{
    bool ok = false;
    const int n = serie.toInt(&ok);
    return ok ? cv::text::formatFloat(u"000", n) : serie;
}

// The protocol an nfeProc carries is printed only when it authorises this very NF-e: a
// denial, a rejection or another note's protocol is no authorisation of use.
bool protocoloAutoriza(const FolhasDoXml &protocolo, const QString &chave)
{
    // All three conditions must hold: a cStat of 100 or 150, the same key as the note, and a
    // protocol number. If one fails, the caller treats the note as having no protocol, which can
    // bring the contingency phrase into the box.
    const QString cStat = protocolo.valor(QStringLiteral("infProt/cStat"));
    return (cStat == QLatin1String("100") || cStat == QLatin1String("150"))
           && protocolo.valor(QStringLiteral("infProt/chNFe")) == chave && !protocolo.valor(QStringLiteral("infProt/nProt")).isEmpty();
}

// One product line as the table prints it.
struct ItemDaNota
{
    // The values are already formatted texts, and descricao already holds its line breaks. altura
    // is in millimetres and is computed from those breaks, so the two must change together.
    QString codigo, descricao, ncm, cst, cfop, unidade, quantidade, unitario, total, baseIcms, icms, ipi, aliqIcms, aliqIpi;
    double altura = 0;
};

// One column of the product table. The order of the entries is a contract: produtos() pairs them
// by position with an item's values, and position 1 is taken as the description, the column that
// wraps.
struct Coluna
{
    const char *titulo;
    double largura;
    Qt::Alignment alinhamento;
};

// Widths in millimetres over the 200 of the printable width.
const Coluna kColunas[] = {
    {"CÓDIGO PRODUTO", 16, Qt::AlignLeft},       {"DESCRIÇÃO DO PRODUTO / SERVIÇO", 52, Qt::AlignLeft},
    {"NCM/SH", 12, Qt::AlignHCenter},            {"O/CST", 8, Qt::AlignHCenter},
    {"CFOP", 8, Qt::AlignHCenter},               {"UN", 8, Qt::AlignHCenter},
    {"QUANT.", 13, Qt::AlignRight},              {"VALOR UNIT.", 14, Qt::AlignRight},
    {"VALOR TOTAL", 15, Qt::AlignRight},         {"B. CÁLC. ICMS", 14, Qt::AlignRight},
    {"VALOR ICMS", 12, Qt::AlignRight},          {"VALOR IPI", 11, Qt::AlignRight},
    {"ALÍQ. ICMS", 9, Qt::AlignRight},           {"ALÍQ. IPI", 8, Qt::AlignRight},
};
// Millimetres per printed line, with the font size in points below: a description of 3 lines takes
// 3 x 2.6 + 0.8 = 8.6 mm. A bigger font needs a bigger pitch, or the rows would be too low for
// their text.
constexpr double kLinhaDoItem = 2.6;
constexpr double kFonteDoItem = 6;
constexpr double kCabecalhoDaTabela = 6;

// Draws one DANFE on a canvas. It keeps references to the settings and to both leaf sets, so those
// must outlive it; the billing and the items are read from the infNFe node instead, as the leaf
// set passed in leaves them out.
class DesenhoDanfe : public DesenhoDocumento
{
public:
    DesenhoDanfe(Canvas &c, const PrintSettings &s, const TDanfeSettings &danfe, const FolhasDoXml &nfe,
                 const FolhasDoXml &protocolo, const cv::xml::Node &infNFe)
        : DesenhoDocumento(c, s), m_danfe(danfe), m_nfe(nfe), m_protocolo(protocolo), m_infNFe(infNFe)
    {
        const QRectF area = c.setup().printableMm();
        m_x0 = area.left();
        m_w = area.width();
        m_topo = area.top();
        m_base = area.bottom();
        // Drops the "NFe" prefix of the Id and keeps the 44 digits; the caller has checked that
        // form before drawing.
        m_chave = infNFe.attribute(QStringLiteral("Id")).mid(3);
    }

    void documento()
    {
        // The items are measured before anything is drawn, since the heights of their wrapped
        // descriptions decide where each page breaks.
        const QList<ItemDaNota> itens = lerItens();
        // The free text grows its box up to a limit; what passes it continues on sheets of its own.
        const QStringList complementares = quebrar(textoLivre(v(QStringLiteral("infAdic/infCpl"))), kLarguraComplementares - 1.6, 6);
        const QStringList fisco = quebrar(textoLivre(v(QStringLiteral("infAdic/infAdFisco"))), m_w - kLarguraComplementares - 1.6, 6);
        // The longer of the two texts sets the height, between 20 mm (6 lines) and 60 mm (20
        // lines). With 30 complementary lines, 3.5 + 81 = 84.5 mm is cut to 60, page one shows 20
        // lines and the other 10 go to a continuation sheet.
        const double hAdicionais = std::clamp(3.5 + kLinhaAdicional * qMax(complementares.size(), fisco.size()), 20.0, 60.0);
        const qsizetype cabem = linhasNaCaixa(hAdicionais);
        const bool issqn = !v(QStringLiteral("ISSQNtot/vServ")).isEmpty();

        // Page one keeps its foot (the ISSQN and the additional data); the items take what is
        // left, and each later page repeats the header above the items that follow.
        const double rodape = m_base - 4 - hAdicionais - (issqn ? 11 : 0);
        double y = canhoto(m_topo);
        y = cabecalho(y);
        y = naturezaEInscricoes(y);
        y = destinatario(y);
        y = duplicatas(y);
        y = imposto(y);
        y = transportador(y);
        qsizetype proximo = produtos(y, rodape, itens, 0, false);
        // The foot was reckoned upwards from the bottom: the box, 4 mm for its title and, with
        // ISSQN, 11 mm for another title and a 7 mm row. Those numbers must follow the heights
        // that titulo() and linha() really use, or the blocks would overlap.
        y = issqn ? calculoDoIssqn(rodape) : rodape;
        y = titulo(y, QStringLiteral("DADOS ADICIONAIS"));
        caixa(m_x0, y, kLarguraComplementares, hAdicionais, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"),
              complementares.mid(0, cabem).join(QLatin1Char('\n')), Qt::AlignLeft, 6);
        caixa(m_x0 + kLarguraComplementares, y, m_w - kLarguraComplementares, hAdicionais, QStringLiteral("RESERVADO AO FISCO"),
              fisco.mid(0, cabem).join(QLatin1Char('\n')), Qt::AlignLeft, 6);
        // Later item sheets run down to the bottom margin, as the foot is on page one only.
        // produtos() takes at least one item per call, which guarantees that this loop ends.
        while (proximo < itens.size()) {
            m_c.newPage();
            y = naturezaEInscricoes(cabecalho(m_topo));
            proximo = produtos(y, m_base, itens, proximo, true);
        }
        for (qsizetype feitas = cabem; feitas < complementares.size();) {
            m_c.newPage();
            y = titulo(naturezaEInscricoes(cabecalho(m_topo)), QStringLiteral("DADOS ADICIONAIS (CONTINUAÇÃO)"));
            marcaDeHomologacao(QRectF(m_x0, y, m_w, m_base - y));
            // At least one line per sheet, so that feitas grows on each turn and the loop ends
            // whatever space the header leaves.
            const qsizetype aqui = qMax<qsizetype>(1, linhasNaCaixa(m_base - y));
            caixa(m_x0, y, m_w, m_base - y, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"),
                  complementares.mid(feitas, aqui).join(QLatin1Char('\n')), Qt::AlignLeft, 6);
            feitas += aqui;
        }
    }

protected:
    QString v(const QString &sufixo) const override { return m_nfe.valor(sufixo); }

private:
    static constexpr double kCanhoto = 20;
    static constexpr double kCabecalho = 32;

    QString textoLivre(QString texto) const
    {
        // Without this test an empty delimiter would make QString::replace insert a line break
        // around every character.
        if (!m_danfe.LineDelimiter.isEmpty())
            texto.replace(m_danfe.LineDelimiter, QStringLiteral("\n"));
        return texto;
    }

    // A value wider than its box is printed smaller rather than cut, down to `minimo`.
    double pontosQueCabem(const QString &texto, double largura, double pontos, double minimo)
    {
        // From 7.5 down to a minimum of 4.5 points, the six sizes 7.5 to 5 are measured in
        // half-point steps, and the minimum is returned unmeasured. The canvas keeps the last font
        // tried, so text drawn or measured afterwards must set its own.
        for (; pontos > minimo; pontos -= 0.5) {
            m_c.setFont(FontSpec{QStringLiteral("Arial"), pontos});
            if (m_c.textWidthMm(texto) <= largura - 0.3)
                break;
        }
        return pontos;
    }

    static constexpr double kLarguraComplementares = 130;
    // The pitch of the free text's lines: a little more than the font's own, so that the
    // lines counted for a box are lines the box shows.
    static constexpr double kLinhaAdicional = 2.7;
    // The 3.5 mm taken off are kept for the box's label; the fraction is dropped, so a 20 mm box
    // gives 16.5 / 2.7 = 6.1, that is 6 lines.
    static qsizetype linhasNaCaixa(double altura) { return qsizetype((altura - 3.5) / kLinhaAdicional); }

    // The lines of a text in `largura` millimetres at `pontos`, broken at blanks (a little
    // narrower than the box, so the page never breaks a line again).
    QStringList quebrar(const QString &texto, double largura, double pontos)
    {
        // A blank text gives no lines at all, where splitting it would give one empty line and
        // count it in the box's height.
        if (texto.trimmed().isEmpty())
            return {};
        // textWidthMm measures with the font in force, so it has to be set before the loop and
        // match the size used for printing.
        m_c.setFont(FontSpec{QStringLiteral("Arial"), pontos});
        const double util = largura - 1;
        QStringList linhas;
        for (const QString &paragrafo : texto.split(QLatin1Char('\n'))) {
            QString linha;
            for (const QString &palavra : paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString junto = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
                // A word wider than the line is accepted when the line is empty; it stands alone
                // and is not split, and no empty line is put before it.
                if (linha.isEmpty() || m_c.textWidthMm(junto) <= util) {
                    linha = junto;
                } else {
                    linhas << linha;
                    linha = palavra;
                }
            }
            // Runs for an empty paragraph too, which keeps the blank lines of the text.
            linhas << linha;
        }
        return linhas;
    }

    QList<cv::xml::Node> duplicatasDaNota() const
    {
        QList<cv::xml::Node> r;
        for (const cv::xml::Node &cobr : m_infNFe.childElements())
            if (cobr.localName() == QLatin1String("cobr"))
                for (const cv::xml::Node &d : cobr.childElements())
                    if (d.localName() == QLatin1String("dup"))
                        r << d;
        return r;
    }

    FolhasDoXml fatura() const
    {
        // dup is skipped so that the set holds the invoice's own fields only; without cobr it is
        // empty and the callers see no invoice.
        for (const cv::xml::Node &cobr : m_infNFe.childElements())
            if (cobr.localName() == QLatin1String("cobr"))
                return FolhasDoXml(cobr, {QStringLiteral("dup")});
        return {};
    }

    static constexpr int kDuplicatasPorLinha = 8;

    double alturaDasDuplicatas() const
    {
        // Zero tells duplicatas() to draw nothing, title included: the setting is off, or the note
        // has neither instalments nor an invoice number or net value. Otherwise the rows are
        // rounded up: 10 instalments with an invoice take 4 + 5 + 2 x 8 = 25 mm.
        if (!m_danfe.ImprimirDuplicata)
            return 0;
        const qsizetype n = duplicatasDaNota().size();
        const bool temFatura = !fatura().valor(QStringLiteral("fat/nFat")).isEmpty() || !fatura().valor(QStringLiteral("fat/vLiq")).isEmpty();
        if (n == 0 && !temFatura)
            return 0;
        return 4 + (temFatura ? 5 : 0) + ((n + kDuplicatasPorLinha - 1) / kDuplicatasPorLinha) * 8.0;
    }

    QList<ItemDaNota> lerItens()
    {
        QList<ItemDaNota> itens;
        const bool tributavel = m_danfe.ImprimirUnidadeTributada;
        // The width is that of the description column less the 0.6 mm kept on each side by
        // produtos(); a change there must be made here as well, or the lines would break again
        // when printed.
        const double largura = kColunas[1].largura - 1.2;
        for (const cv::xml::Node &det : m_infNFe.childElements()) {
            if (det.localName() != QLatin1String("det"))
                continue;
            const FolhasDoXml f(det);
            ItemDaNota i;
            i.codigo = f.valor(QStringLiteral("prod/cProd"));
            i.descricao = f.valor(QStringLiteral("prod/xProd"));
            if (const QString ad = textoLivre(f.valor(QStringLiteral("infAdProd"))); !ad.isEmpty())
                i.descricao += QLatin1Char('\n') + ad;
            i.ncm = f.valor(QStringLiteral("prod/NCM"));
            // The origin and the tax situation of whichever ICMS group the item carries.
            const QString icms = QStringLiteral("ICMS");
            const QString csosn = f.valorEm(icms, QStringLiteral("CSOSN"));
            // CSOSN, when the group has one, takes the place of CST behind the origin digit:
            // origin 0 with CST 00 prints "000", with CSOSN 102 "0102".
            i.cst = f.valorEm(icms, QStringLiteral("orig")) + (csosn.isEmpty() ? f.valorEm(icms, QStringLiteral("CST")) : csosn);
            i.cfop = f.valor(QStringLiteral("prod/CFOP"));
            // Unit, quantity and unit price switch together between the taxable and the commercial
            // fields, so that the three describe the same measure.
            i.unidade = f.valor(tributavel ? QStringLiteral("prod/uTrib") : QStringLiteral("prod/uCom"));
            i.quantidade = numeroDoXml(f.valor(tributavel ? QStringLiteral("prod/qTrib") : QStringLiteral("prod/qCom")), u"###,###,##0.0000");
            i.unitario = numeroDoXml(f.valor(tributavel ? QStringLiteral("prod/vUnTrib") : QStringLiteral("prod/vUnCom")),
                                     u"###,###,##0.00########");
            i.total = dinheiro(f.valor(QStringLiteral("prod/vProd")));
            i.baseIcms = dinheiro(f.valorEm(icms, QStringLiteral("vBC")));
            i.icms = dinheiro(f.valorEm(icms, QStringLiteral("vICMS")));
            i.aliqIcms = dinheiro(f.valorEm(icms, QStringLiteral("pICMS")));
            i.ipi = dinheiro(f.valor(QStringLiteral("IPITrib/vIPI")));
            i.aliqIpi = dinheiro(f.valor(QStringLiteral("IPITrib/pIPI")));
            const QStringList linhas = quebrar(i.descricao, largura, kFonteDoItem);
            i.descricao = linhas.join(QLatin1Char('\n'));
            i.altura = qMax<qsizetype>(1, linhas.size()) * kLinhaDoItem + 0.8;
            itens << i;
        }
        return itens;
    }

    // Over the items (or the free text's continuation), where it hides no party or total.
    void marcaDeHomologacao(const QRectF &area)
    {
        // Only a note whose tpAmb is 2 is marked. An empty FraseHomologacao falls back to the
        // fixed phrase, so clearing that setting does not remove the mark.
        if (v(QStringLiteral("ide/tpAmb")) != QLatin1String("2"))
            return;
        marcaDagua(m_danfe.FraseHomologacao.isEmpty() ? QStringLiteral("SEM VALOR FISCAL") : m_danfe.FraseHomologacao, area);
    }

    void tracejado(double y)
    {
        PageItem i;
        i.kind = PageItem::Kind::Line;
        i.rectMm = QRectF(QPointF(m_x0, y), QPointF(m_x0 + m_w, y));
        i.penMm = 0.2;
        i.penStyle = Qt::DashLine;
        m_c.page().items.append(i);
    }

    QString numeroESerie() const
    {
        return QStringLiteral("Nº ") + numeroDaNota(v(QStringLiteral("ide/nNF"))) + QStringLiteral("\nSÉRIE ")
               + serieDaNota(v(QStringLiteral("ide/serie")));
    }

    // The receipt stub the recipient signs, printed on page one only. Its boxes take 8 + 9 = 17
    // mm, the dashed line falls at 18.5 and the next block starts at 20, so the heights here and
    // kCanhoto go together.
    double canhoto(double y)
    {
        const double wd = 40, we = m_w - wd;
        m_c.rect(QRectF(m_x0, y, we, 8), 0.2);
        QString recebemos = QStringLiteral("RECEBEMOS DE ") + v(QStringLiteral("emit/xNome"))
                            + QStringLiteral(" OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA AO LADO");
        recebemos += QStringLiteral("\nEMISSÃO: ") + dataDoXml(emissao()) + QStringLiteral("   VALOR TOTAL: R$ ")
                     + dinheiro(v(QStringLiteral("ICMSTot/vNF"))) + QStringLiteral("   DESTINATÁRIO: ") + v(QStringLiteral("dest/xNome"));
        texto(QRectF(m_x0 + 0.8, y + 0.6, we - 1.6, 7), recebemos, 5.5, false, Qt::AlignLeft | Qt::AlignTop, true);
        caixa(m_x0, y + 8, 40, 9, QStringLiteral("DATA DE RECEBIMENTO"), QString());
        caixa(m_x0 + 40, y + 8, we - 40, 9, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), QString());
        const double xd = m_x0 + we;
        m_c.rect(QRectF(xd, y, wd, 17), 0.3);
        texto(QRectF(xd, y + 1.5, wd, 6), QStringLiteral("NF-e"), 12, true, Qt::AlignHCenter | Qt::AlignTop);
        texto(QRectF(xd, y + 8, wd, 8), numeroESerie(), 8, true, Qt::AlignHCenter | Qt::AlignTop);
        tracejado(y + 18.5);
        return y + kCanhoto;
    }

    QString emissao() const
    {
        // dhEmi is preferred and dEmi is the fallback for layouts that write the date alone; the
        // receipt and the recipient's block both read it here.
        const QString dh = v(QStringLiteral("ide/dhEmi"));
        return dh.isEmpty() ? v(QStringLiteral("ide/dEmi")) : dh;
    }

    double cabecalho(double y)
    {
        // Issuer, title and key stand side by side: with 200 mm of width the last block gets 200 -
        // 80 - 34 = 86. What is drawn must stay within kCabecalho, since that fixed height is what
        // the next block starts from on every sheet.
        const double we = 80, wd = 34, wc = m_w - we - wd;
        emitente(y, we, kCabecalho);

        const double xd = m_x0 + we;
        m_c.rect(QRectF(xd, y, wd, kCabecalho), 0.3);
        texto(QRectF(xd, y + 1, wd, 6), QStringLiteral("DANFE"), 12, true, Qt::AlignHCenter | Qt::AlignTop);
        texto(QRectF(xd + 1, y + 6.5, wd - 2, 6), QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL ELETRÔNICA"), 6, false,
              Qt::AlignHCenter | Qt::AlignTop, true);
        texto(QRectF(xd + 3, y + 13, 20, 6), QStringLiteral("0 - ENTRADA\n1 - SAÍDA"), 6.5);
        m_c.rect(QRectF(xd + wd - 10, y + 13, 6, 6), 0.3);
        texto(QRectF(xd + wd - 10, y + 13.3, 6, 5.5), v(QStringLiteral("ide/tpNF")), 11, true, Qt::AlignCenter, false,
              QStringLiteral("TipoDaNota"));
        texto(QRectF(xd, y + 20, wd, 7.5), numeroESerie(), 8, true, Qt::AlignHCenter | Qt::AlignTop);
        // The count of pages is known once the items are laid: PaginasDoDanfe writes it in.
        texto(QRectF(xd, y + 27.5, wd, 4), QStringLiteral("FOLHA"), 8, true, Qt::AlignHCenter | Qt::AlignTop, false,
              QStringLiteral("Folha"));

        const double xc = xd + wd;
        m_c.rect(QRectF(xc, y, wc, kCabecalho), 0.3);
        codigoDeBarras(xc, y + 1.5, wc, 12, m_chave);
        texto(QRectF(xc + 1, y + 14.5, wc - 2, 3), QStringLiteral("CHAVE DE ACESSO"), 5);
        texto(QRectF(xc + 1, y + 17.2, wc - 2, 4), ChaveEmGrupos(m_chave), 7.5, true, Qt::AlignHCenter | Qt::AlignTop, false,
              QStringLiteral("ChaveDeAcesso"));
        texto(QRectF(xc + 2, y + 22.5, wc - 4, 9),
              QStringLiteral("Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal ou no site da "
                             "Sefaz Autorizadora"),
              6.5, false, Qt::AlignHCenter | Qt::AlignTop, true);
        return y + kCabecalho;
    }

    double naturezaEInscricoes(double y)
    {
        const double wp = 86;
        caixa(m_x0, y, m_w - wp, 7, QStringLiteral("NATUREZA DA OPERAÇÃO"), v(QStringLiteral("ide/natOp")));
        QString protocolo;
        if (protocoloAutoriza(m_protocolo, m_chave)) {
            const QString dh = m_protocolo.valor(QStringLiteral("infProt/dhRecbto"));
            protocolo = m_protocolo.valor(QStringLiteral("infProt/nProt")) + QStringLiteral(" - ") + dataDoXml(dh) + QLatin1Char(' ')
                        + horaDoXml(dh);
        }
        const QString tpEmis = v(QStringLiteral("ide/tpEmis"));
        // The contingency phrase needs both conditions: no authorising protocol, and a tpEmis
        // present and other than 1. A note with tpEmis 1 and no protocol falls to the other branch
        // and shows an empty box.
        if (protocolo.isEmpty() && !tpEmis.isEmpty() && tpEmis != QLatin1String("1")) {
            caixa(m_x0 + m_w - wp, y, wp, 7, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), m_danfe.FraseContingencia,
                  Qt::AlignHCenter, 6);
        } else {
            caixa(m_x0 + m_w - wp, y, wp, 7, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), protocolo, Qt::AlignHCenter, 8);
        }
        y += 7;
        const double w = m_w / 3;
        caixa(m_x0, y, w, 7, QStringLiteral("INSCRIÇÃO ESTADUAL"), v(QStringLiteral("emit/IE")));
        caixa(m_x0 + w, y, w, 7, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIBUT."), v(QStringLiteral("emit/IEST")));
        caixa(m_x0 + 2 * w, y, m_w - 2 * w, 7, QStringLiteral("CNPJ / CPF"),
              documentoFormatado(v(QStringLiteral("emit/CNPJ")), v(QStringLiteral("emit/CPF"))));
        return y + 7;
    }

    // Boxes of one row, left to right, the last taking what is left of the width.
    struct Campo
    {
        QString rotulo, valor;
        double largura;
        Qt::Alignment al = Qt::AlignLeft;
    };
    double linha(double y, const QList<Campo> &campos, double h = 7)
    {
        double x = m_x0;
        for (int i = 0; i < campos.size(); ++i) {
            // The last box's own width is ignored: it runs to the right edge, which absorbs the
            // rounding of widths such as 200 / 6.
            const double w = i + 1 == campos.size() ? m_x0 + m_w - x : campos[i].largura;
            caixa(x, y, w, h, campos[i].rotulo, campos[i].valor, campos[i].al, pontosQueCabem(campos[i].valor, w - 1.6, 7.5, 4.5));
            x += w;
        }
        return y + h;
    }

    QString saida() const
    {
        const QString dh = v(QStringLiteral("ide/dhSaiEnt"));
        return dh.isEmpty() ? v(QStringLiteral("ide/dSaiEnt")) : dh;
    }

    double destinatario(double y)
    {
        y = titulo(y, QStringLiteral("DESTINATÁRIO / REMETENTE"));
        QString endereco = v(QStringLiteral("enderDest/xLgr")) + QStringLiteral(", ") + v(QStringLiteral("enderDest/nro"));
        if (const QString c = v(QStringLiteral("enderDest/xCpl")); !c.isEmpty())
            endereco += QStringLiteral(" - ") + c;
        const QString cep = v(QStringLiteral("enderDest/CEP"));
        // Layout 3.10 writes the time inside dhSaiEnt, the older ones apart in hSaiEnt.
        const QString hora = v(QStringLiteral("ide/hSaiEnt")).isEmpty() ? horaDoXml(saida()) : v(QStringLiteral("ide/hSaiEnt"));
        y = linha(y, {{QStringLiteral("NOME / RAZÃO SOCIAL"), v(QStringLiteral("dest/xNome")), 120},
                      {QStringLiteral("CNPJ / CPF"), documentoFormatado(v(QStringLiteral("dest/CNPJ")), v(QStringLiteral("dest/CPF"))), 45,
                       Qt::AlignHCenter},
                      {QStringLiteral("DATA DA EMISSÃO"), dataDoXml(emissao()), 35, Qt::AlignHCenter}});
        y = linha(y, {{QStringLiteral("ENDEREÇO"), endereco, 95},
                      {QStringLiteral("BAIRRO / DISTRITO"), v(QStringLiteral("enderDest/xBairro")), 45},
                      {QStringLiteral("CEP"), cep.isEmpty() ? QString() : mascaraDoDocumento(QStringLiteral("00000-000"), cep), 25,
                       Qt::AlignHCenter},
                      {QStringLiteral("DATA DA SAÍDA/ENTRADA"), dataDoXml(saida()), 35, Qt::AlignHCenter}});
        return linha(y, {{QStringLiteral("MUNICÍPIO"), v(QStringLiteral("enderDest/xMun")), 80},
                         {QStringLiteral("FONE / FAX"), v(QStringLiteral("enderDest/fone")), 35},
                         {QStringLiteral("UF"), v(QStringLiteral("enderDest/UF")), 10, Qt::AlignHCenter},
                         {QStringLiteral("INSCRIÇÃO ESTADUAL"), v(QStringLiteral("dest/IE")), 40},
                         {QStringLiteral("HORA DA SAÍDA/ENTRADA"), hora, 35, Qt::AlignHCenter}});
    }

    double duplicatas(double y)
    {
        if (alturaDasDuplicatas() == 0)
            return y;
        y = titulo(y, QStringLiteral("FATURA / DUPLICATAS"));
        const FolhasDoXml fat = fatura();
        if (!fat.valor(QStringLiteral("fat/nFat")).isEmpty() || !fat.valor(QStringLiteral("fat/vLiq")).isEmpty()) {
            m_c.rect(QRectF(m_x0, y, m_w, 5), 0.2);
            texto(QRectF(m_x0 + 1, y + 1, m_w - 2, 3.5),
                  QStringLiteral("FATURA: %1   VALOR ORIGINAL: R$ %2   DESCONTO: R$ %3   VALOR LÍQUIDO: R$ %4")
                      .arg(fat.valor(QStringLiteral("fat/nFat")), dinheiro(fat.valor(QStringLiteral("fat/vOrig"))),
                           dinheiro(fat.valor(QStringLiteral("fat/vDesc"))), dinheiro(fat.valor(QStringLiteral("fat/vLiq")))),
                  6.5);
            y += 5;
        }
        const QList<cv::xml::Node> dups = duplicatasDaNota();
        const double w = m_w / kDuplicatasPorLinha;
        for (int i = 0; i < dups.size(); ++i) {
            const FolhasDoXml d(dups[i]);
            // Column from the remainder and row from the quotient: with 8 per row, instalment
            // index 9 goes to column 1 of row 1, 25 mm to the right and 8 mm down.
            const double x = m_x0 + (i % kDuplicatasPorLinha) * w, yd = y + (i / kDuplicatasPorLinha) * 8.0;
            m_c.rect(QRectF(x, yd, w, 8), 0.2);
            texto(QRectF(x + 0.8, yd + 0.4, w - 1.6, 7.4),
                  QStringLiteral("Nº %1\nVENC. %2\nVALOR R$ %3")
                      .arg(d.valor(QStringLiteral("nDup")), dataDoXml(d.valor(QStringLiteral("dVenc"))), dinheiro(d.valor(QStringLiteral("vDup")))),
                  5.5);
        }
        return y + ((dups.size() + kDuplicatasPorLinha - 1) / kDuplicatasPorLinha) * 8.0;
    }

    double imposto(double y)
    {
        y = titulo(y, QStringLiteral("CÁLCULO DO IMPOSTO"));
        const double w = m_w / 6;
        // The ICMSTot prefix is part of the lookup so that a total is not confused with a field of
        // the same name in another group. A total the note does not carry prints as blank.
        auto total = [this](const char *campo) { return dinheiro(v(QStringLiteral("ICMSTot/") + QLatin1String(campo))); };
        y = linha(y, {{QStringLiteral("BASE DE CÁLCULO DO ICMS"), total("vBC"), w, Qt::AlignRight},
                      {QStringLiteral("VALOR DO ICMS"), total("vICMS"), w, Qt::AlignRight},
                      {QStringLiteral("BASE DE CÁLC. ICMS S.T."), total("vBCST"), w, Qt::AlignRight},
                      {QStringLiteral("VALOR DO ICMS SUBST."), total("vST"), w, Qt::AlignRight},
                      {QStringLiteral("VALOR APROX. DOS TRIBUTOS"), total("vTotTrib"), w, Qt::AlignRight},
                      {QStringLiteral("VALOR TOTAL DOS PRODUTOS"), total("vProd"), w, Qt::AlignRight}});
        return linha(y, {{QStringLiteral("VALOR DO FRETE"), total("vFrete"), w, Qt::AlignRight},
                         {QStringLiteral("VALOR DO SEGURO"), total("vSeg"), w, Qt::AlignRight},
                         {QStringLiteral("DESCONTO"), total("vDesc"), w, Qt::AlignRight},
                         {QStringLiteral("OUTRAS DESPESAS ACESSÓRIAS"), total("vOutro"), w, Qt::AlignRight},
                         {QStringLiteral("VALOR DO IPI"), total("vIPI"), w, Qt::AlignRight},
                         {QStringLiteral("VALOR TOTAL DA NOTA"), total("vNF"), w, Qt::AlignRight}});
    }

    double transportador(double y)
    {
        y = titulo(y, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
        static const QHash<QString, QString> fretes{{QStringLiteral("0"), QStringLiteral("0 - EMITENTE")},
                                                    {QStringLiteral("1"), QStringLiteral("1 - DEST/REM")},
                                                    {QStringLiteral("2"), QStringLiteral("2 - TERCEIROS")},
                                                    {QStringLiteral("9"), QStringLiteral("9 - SEM FRETE")}};
        const QString modFrete = v(QStringLiteral("transp/modFrete"));
        // A modFrete outside the table prints as its bare code.
        y = linha(y, {{QStringLiteral("NOME / RAZÃO SOCIAL"), v(QStringLiteral("transporta/xNome")), 66},
                      {QStringLiteral("FRETE POR CONTA"), fretes.value(modFrete, modFrete), 34},
                      {QStringLiteral("CÓDIGO ANTT"), v(QStringLiteral("veicTransp/RNTC")), 22},
                      {QStringLiteral("PLACA DO VEÍCULO"), v(QStringLiteral("veicTransp/placa")), 22},
                      {QStringLiteral("UF"), v(QStringLiteral("veicTransp/UF")), 10, Qt::AlignHCenter},
                      {QStringLiteral("CNPJ / CPF"),
                       documentoFormatado(v(QStringLiteral("transporta/CNPJ")), v(QStringLiteral("transporta/CPF"))), 46}});
        y = linha(y, {{QStringLiteral("ENDEREÇO"), v(QStringLiteral("transporta/xEnder")), 90},
                      {QStringLiteral("MUNICÍPIO"), v(QStringLiteral("transporta/xMun")), 54},
                      {QStringLiteral("UF"), v(QStringLiteral("transporta/UF")), 10, Qt::AlignHCenter},
                      {QStringLiteral("INSCRIÇÃO ESTADUAL"), v(QStringLiteral("transporta/IE")), 46}});
        // Several volume groups print as one: their quantities and weights summed, their kinds
        // and marks as the first one gives them.
        double quantidade = 0, bruto = 0, liquido = 0;
        bool temQuantidade = false, temBruto = false, temLiquido = false;
        QString especie, marca, numeracao;
        // The volumes are walked node by node because a leaf lookup would stop at the first vol.
        for (const cv::xml::Node &transp : m_infNFe.childElements()) {
            if (transp.localName() != QLatin1String("transp"))
                continue;
            for (const cv::xml::Node &vol : transp.childElements()) {
                if (vol.localName() != QLatin1String("vol"))
                    continue;
                const FolhasDoXml f(vol);
                // The flag records that a number was read, apart from the sum: a stated zero
                // prints as a zero, a missing field as blank. Gross weights of 10.5 and 4.5 print
                // as one weight of 15,000.
                auto soma = [&f](const char *campo, double &total, bool &tem) {
                    if (const auto n = cv::text::parseNumber(f.valor(QLatin1String(campo)), cv::text::kPoint)) {
                        total += *n;
                        tem = true;
                    }
                };
                soma("qVol", quantidade, temQuantidade);
                soma("pesoB", bruto, temBruto);
                soma("pesoL", liquido, temLiquido);
                // Each of the three texts comes from the first volume that has it, so they may
                // come from different volumes.
                if (especie.isEmpty())
                    especie = f.valor(QStringLiteral("esp"));
                if (marca.isEmpty())
                    marca = f.valor(QStringLiteral("marca"));
                if (numeracao.isEmpty())
                    numeracao = f.valor(QStringLiteral("nVol"));
            }
        }
        const double w = m_w / 6;
        return linha(y, {{QStringLiteral("QUANTIDADE"), temQuantidade ? cv::text::formatFloat(u"###,###,##0", quantidade) : QString(), w,
                          Qt::AlignRight},
                         {QStringLiteral("ESPÉCIE"), especie, w},
                         {QStringLiteral("MARCA"), marca, w},
                         {QStringLiteral("NUMERAÇÃO"), numeracao, w},
                         {QStringLiteral("PESO BRUTO"), temBruto ? cv::text::formatFloat(u"###,###,##0.000", bruto) : QString(), w,
                          Qt::AlignRight},
                         {QStringLiteral("PESO LÍQUIDO"), temLiquido ? cv::text::formatFloat(u"###,###,##0.000", liquido) : QString(), w,
                          Qt::AlignRight}});
    }

    // The table runs to `fim`, its column rules from the titles to the end, as on the form;
    // it holds the items from `primeiro` that fit (one at least) and answers the next one.
    qsizetype produtos(double y, double fim, const QList<ItemDaNota> &itens, qsizetype primeiro, bool continuacao)
    {
        y = titulo(y, continuacao ? QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS (CONTINUAÇÃO)")
                                  : QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS"));
        m_c.rect(QRectF(m_x0, y, m_w, fim - y), 0.2);
        double x = m_x0;
        for (const Coluna &c : kColunas) {
            texto(QRectF(x + 0.3, y + 0.5, c.largura - 0.6, kCabecalhoDaTabela - 0.6), QString::fromUtf8(c.titulo), 5, true,
                  Qt::AlignHCenter | Qt::AlignTop, true);
            if (x > m_x0)
                m_c.line(x, y, x, fim, 0.1);
            x += c.largura;
        }
        y += kCabecalhoDaTabela;
        m_c.line(m_x0, y, m_x0 + m_w, y, 0.2);
        marcaDeHomologacao(QRectF(m_x0, y, m_w, fim - y));
        qsizetype n = primeiro;
        for (; n < itens.size(); ++n) {
            const ItemDaNota &item = itens[n];
            // The first item of a call is taken even when it is too high, otherwise a sheet could
            // come out without items and the caller would loop for ever.
            if (y + item.altura > fim && n > primeiro)
                break;
            const double altura = qMin(item.altura, fim - y);
            // Fourteen values in the order of kColunas; a column added to one must be added to the
            // other at the same position, since the loop below indexes both.
            const QString valores[] = {item.codigo, item.descricao, item.ncm,       item.cst,  item.cfop,
                                       item.unidade, item.quantidade, item.unitario, item.total, item.baseIcms,
                                       item.icms,   item.ipi,       item.aliqIcms,   item.aliqIpi};
            x = m_x0;
            for (int i = 0; i < int(std::size(kColunas)); ++i) {
                // The description keeps the size it was wrapped at, as shrinking it would not
                // agree with its counted lines; the other columns shrink to fit one line.
                const double pontos = i == 1 ? kFonteDoItem : pontosQueCabem(valores[i], kColunas[i].largura - 1.2, kFonteDoItem, 4.5);
                texto(QRectF(x + 0.6, y + 0.4, kColunas[i].largura - 1.2, altura - 0.4), valores[i], pontos, false,
                      kColunas[i].alinhamento | Qt::AlignTop, i == 1, i == 0 ? QStringLiteral("CodigoDoItem") : QString());
                x += kColunas[i].largura;
            }
            y += altura;
            // No rule is drawn when the row ends at the frame, within 0.1 mm, where it would
            // double the frame's own line.
            if (y < fim - 0.1)
                m_c.line(m_x0, y, m_x0 + m_w, y, 0.05);
        }
        return n;
    }

    // Starts at the height reserved for the foot and not where the items ended, so it stays at the
    // same place however few items page one holds.
    double calculoDoIssqn(double y)
    {
        y = titulo(y, QStringLiteral("CÁLCULO DO ISSQN"));
        const double w = m_w / 4;
        return linha(y, {{QStringLiteral("INSCRIÇÃO MUNICIPAL"), v(QStringLiteral("emit/IM")), w},
                         {QStringLiteral("VALOR TOTAL DOS SERVIÇOS"), dinheiro(v(QStringLiteral("ISSQNtot/vServ"))), w, Qt::AlignRight},
                         {QStringLiteral("BASE DE CÁLCULO DO ISSQN"), dinheiro(v(QStringLiteral("ISSQNtot/vBC"))), w, Qt::AlignRight},
                         {QStringLiteral("VALOR DO ISSQN"), dinheiro(v(QStringLiteral("ISSQNtot/vISS"))), w, Qt::AlignRight}});
    }

    const TDanfeSettings &m_danfe;
    const FolhasDoXml &m_nfe;
    const FolhasDoXml &m_protocolo;
    cv::xml::Node m_infNFe;
    QString m_chave;
    double m_topo = 0, m_base = 0;
};

// Marked noreturn so that code after a refusal can count on the checked condition, and a function
// that ends in one needs no return value.
[[noreturn]] void recusar(const QString &motivo) { throw EfdNFeExportarPreverDanfeException(motivo); }

// The element of the NF-e namespace named `nome` among the children of `no`.
cv::xml::Node filhoDaNFe(const cv::xml::Node &no, const QString &nome)
{
    // The namespace is compared as well as the name, so an element of another vocabulary called
    // NFe or infNFe is not accepted; with no match the node is null, which the caller tests.
    for (const cv::xml::Node &f : no.childElements())
        if (f.localName() == nome && f.namespaceUri() == kNamespaceNFe)
            return f;
    return {};
}

}  // namespace

TDanfeSettings ParametrosDoDanfe(const QString &Parametro, const TDanfeSettings &base)
{
    // Name=Value lines, the name in any case; a name the text does not carry keeps the
    // settings' value, one written empty clears a text.
    QHash<QString, QString> linhas;
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    for (const QString &linha : Parametro.split(quebra)) {
        // A line with no "=", or with nothing before it, is ignored. The value starts after the
        // first "=" and may hold others; when a name is repeated, the last line wins.
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0)
            linhas.insert(linha.left(igual).trimmed().toLower(), linha.mid(igual + 1).trimmed());
    }
    TDanfeSettings s = base;
    auto texto = [&linhas](const char *nome, QString &campo) {
        if (const auto it = linhas.constFind(QString::fromLatin1(nome).toLower()); it != linhas.constEnd())
            campo = *it;
    };
    texto("LogotipoEmitente", s.LogotipoEmitente);
    texto("FraseHomologacao", s.FraseHomologacao);
    texto("FraseContingencia", s.FraseContingencia);
    texto("LineDelimiter", s.LineDelimiter);
    // These three are read as text first, because they need a conversion. An empty QtdeCopias
    // keeps the current count, while "abc" or "0" is refused instead of being replaced by a
    // default.
    QString copias, duplicata, tributavel;
    texto("QtdeCopias", copias);
    if (!copias.isEmpty()) {
        bool ok = false;
        s.QtdeCopias = copias.toInt(&ok);
        if (!ok || s.QtdeCopias < 1)
            recusar(QStringLiteral("'%1' não é um valor inteiro válido").arg(copias));
    }
    texto("ImprimirDuplicata", duplicata);
    texto("ImprimirUnidadeTributada", tributavel);
    s.ImprimirDuplicata = LogicoDoTexto(duplicata, s.ImprimirDuplicata);
    s.ImprimirUnidadeTributada = LogicoDoTexto(tributavel, s.ImprimirUnidadeTributada);
    return s;
}

// Each check relies on the one before: size before parsing, the root before infNFe, and the key's
// form before the drawing, which cuts the key out of the Id. Those refusals are raised before any
// page exists.
cv::print::PageDocument PaginasDoDanfe(const QString &Xml, const TDanfeSettings &settings)
{
    if (Xml.trimmed().isEmpty())
        recusar(QStringLiteral("XML para impressão do DANFE está vazio."));
    // The limit counts UTF-8 bytes, not characters, so an accented letter weighs two; exactly 2 x
    // 1024 x 1024 = 2,097,152 bytes still pass.
    const QByteArray bytes = Xml.toUtf8();
    if (bytes.size() > kTamanhoMaximoDoXml)
        recusar(QStringLiteral("O XML para impressão do DANFE passa de 2 MB."));
    cv::xml::Document doc;
    try {
        doc = cv::xml::Document::parse(bytes);
    } catch (const cv::xml::XmlError &e) {
        recusar(QStringLiteral("O XML para impressão do DANFE não é um XML válido: %1").arg(e.reason()));
    }
    // An NF-e alone, or the nfeProc that carries it with the authority's protocol.
    const cv::xml::Node raiz = doc.root();
    // Both stay null for any other root, and the infNFe test below then refuses the text. A
    // missing protNFe is accepted: the DANFE is drawn without protocol.
    cv::xml::Node nfe, protNFe;
    if (raiz.namespaceUri() == kNamespaceNFe && raiz.localName() == QLatin1String("NFe")) {
        nfe = raiz;
    } else if (raiz.namespaceUri() == kNamespaceNFe && raiz.localName() == QLatin1String("nfeProc")) {
        nfe = filhoDaNFe(raiz, QStringLiteral("NFe"));
        protNFe = filhoDaNFe(raiz, QStringLiteral("protNFe"));
    }
    const cv::xml::Node infNFe = nfe.isNull() ? cv::xml::Node() : filhoDaNFe(nfe, QStringLiteral("infNFe"));
    if (infNFe.isNull())
        recusar(QStringLiteral("O XML informado não é uma NF-e (esperado NFe ou nfeProc de %1).").arg(kNamespaceNFe));
    const QString id = infNFe.attribute(QStringLiteral("Id"));
    static const QRegularExpression formaDaChave(QStringLiteral("^NFe[0-9]{44}$"));
    if (!formaDaChave.match(id).hasMatch())
        recusar(QStringLiteral("A chave de acesso da NF-e (atributo Id de infNFe) não é válida: \"%1\".").arg(id));

    PrintSettings impressao;
    // A logo path that is refused raises an exception of another class; it is turned into the
    // DANFE's here so that direct callers of this function see it too.
    try {
        impressao.logotipo = NormalizaDiretorio(settings.LogotipoEmitente);
    } catch (const EfdNFeDirNotFoundException &e) {
        recusar(e.message());
    }
    // Items and billing are read from their own nodes later, so leaving them out keeps every
    // header lookup from walking through the fields of all the items.
    const FolhasDoXml folhas(infNFe, {QStringLiteral("det"), QStringLiteral("cobr")});
    const FolhasDoXml protocolo = protNFe.isNull() ? FolhasDoXml() : FolhasDoXml(protNFe);

    // The 5 mm margins leave 210 - 10 = 200 mm, the sum of the column widths. With other margins
    // the product table would no longer match the page's width.
    cv::print::PageSetup setup = cv::print::PageSetup::a4(false);
    setup.marginsMm = QMarginsF(5, 5, 5, 5);
    setup.title = QStringLiteral("DANFE");
    setup.copies = qMax(1, settings.QtdeCopias);
    cv::print::PageDocument paginas = cv::print::drawPages(setup, [&](Canvas &c) {
        DesenhoDanfe(c, impressao, settings, folhas, protocolo, infNFe).documento();
    });
    paginas.setup.copies = setup.copies;
    const int total = int(paginas.pages.size());
    // Each sheet's header placed an item named "Folha"; the name, not the text, is what finds it,
    // and a three-page document gets "FOLHA 1/3" to "FOLHA 3/3".
    for (int p = 0; p < total; ++p)
        for (PageItem &i : paginas.pages[p].items)
            if (i.name == QLatin1String("Folha"))
                i.text = cv::text::format(u"FOLHA %d/%d", {p + 1, total});
    return paginas;
}

namespace {

// Every failure reaches the caller as the DANFE's exception, whatever raised it.
template <typename F>
auto comoFalhaDoDanfe(F &&f)
{
    // The DANFE's own exception goes through unchanged. EfdException is tried before
    // std::exception so that its message is taken as a QString and not through what().
    try {
        return f();
    } catch (const EfdNFeExportarPreverDanfeException &) {
        throw;
    } catch (const EfdException &e) {
        recusar(e.message());
    } catch (const std::exception &e) {
        recusar(QString::fromUtf8(e.what()));
    }
}

}  // namespace

// Starts from the default settings, unlike the TfdNFe method below, and does not use the parent
// widget it is given.
void VisualizarDanfe(const QString &Xml, const QString &Parametro, QWidget *)
{
    comoFalhaDoDanfe([&] { cv::print::previewPages(PaginasDoDanfe(Xml, ParametrosDoDanfe(Parametro))); });
}

QString ExportarDanfePdf(const QString &Xml, const QString &Parametro, const QString &arquivo)
{
    // An empty result from exportPdf is taken as a failed write and becomes an exception, so a
    // caller that gets a value back has a path that is not empty.
    return comoFalhaDoDanfe([&] {
        const QString gravado = cv::print::exportPdf(PaginasDoDanfe(Xml, ParametrosDoDanfe(Parametro)), arquivo);
        if (gravado.isEmpty())
            recusar(QStringLiteral("Não foi possível gravar \"%1\".").arg(arquivo));
        return gravado;
    });
}

void TfdNFe::VisualizarDanfe(const QString &, const QString &Xml, const QString &Parametro)
{
    // The parameters are laid over the component's own m_danfe, so what the text does not name
    // keeps the value configured there.
    comoFalhaDoDanfe([&] { cv::print::previewPages(PaginasDoDanfe(Xml, ParametrosDoDanfe(Parametro, m_danfe))); });
}

}  // namespace cv::fiscal::nfe
