// The DAMDFE drawn from the JSON report data: one document per mdfeProc record, with
// continuation pages for the linked documents that do not fit, in portrait or landscape.
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"

#include "fiscaldocs/cte_mdfe/DesenhoDocumento.h"

#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/XsdDataSets.h"
#include "platform/office/Barcode.h"
#include "platform/print/Report.h"
#include "platform/text/NumberFormat.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>

namespace cv::fiscal {

using cv::print::Canvas;
using cv::print::CodeKind;
using cv::print::FontSpec;
using cv::print::PageItem;

namespace {

// Text that is not a number is returned untouched, and this covers the empty string too: a missing
// total stays blank instead of becoming a formatted zero.
QString damdfeNumero(const QString &v, const char16_t *mascara)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? cv::text::formatFloat(mascara, d) : v;
}

QString damdfeDataHora(const QString &xml)
{
    // Cutting at 19 characters removes the zone offset, so the time is printed as the issuer wrote
    // it, without conversion.
    const QDateTime d = QDateTime::fromString(xml.left(19), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : xml;
}

// One document the manifest carries, as listed.
struct DocumentoVinculado
{
    // tipo is the label printed in the list, and municipio is the unloading municipality under
    // which the document was found.
    QString tipo, chave, municipio;
};

// Draws one manifest per call to documento(). The list of documents gets whatever room the other
// blocks leave, so the sheet total is known only halfway through the first page; this is why the
// sheet number is drawn apart from the rest of the header.
class DesenhoDamdfe : public DesenhoDocumento
{
public:
    // rodo and rodoviario are kept as references, so both must outlive this object.
    DesenhoDamdfe(Canvas &c, const PrintSettings &s, const CamposDoRelatorio &campos, const CamposDoRelatorio &rodo,
                  const QList<RegistroRelatorio> &rodoviario)
        : DesenhoDocumento(c, s, campos), m_rodo(rodo), m_rodoviario(rodoviario)
    {
        const QRectF area = c.setup().printableMm();
        m_x0 = area.left();
        m_w = area.width();
        m_topo = area.top();
        m_base = area.bottom();
        // One column for each full 96 mm: 200 / 96 and 287 / 96 both give 2, so A4 has two columns
        // in either orientation with 5 mm margins. The minimum of 1 matters because m_colunas is
        // used as a divisor.
        m_colunas = qMax(1, int(m_w / 96));
    }

    void documento(const RegistroRelatorio &r, bool primeiro)
    {
        m_r = &r;
        // Both calls read the current record through m_r, so they come after it is set. The text
        // is needed this early because its line count decides how much room the list gets.
        const QList<DocumentoVinculado> docs = documentos();
        const QString obs = informacoes();
        if (!primeiro)
            m_c.newPage();

        // Page one: everything but the list, whose room is what is left above the free text.
        double y = cabecalho(m_topo);
        y = modal(y);
        y = municipios(y);
        // 4 mm for the title plus 3.2 mm per line, counting the line breaks in the text, and at
        // least 14 mm: two lines need 10.4 and get 14, five get 20.
        const double hObs = qMax(14.0, 4 + 3.2 * (obs.count(QLatin1Char('\n')) + 1));
        y = titulo(y, QStringLiteral("DOCUMENTOS VINCULADOS"));
        // A fixed block, as on the printed form; the free text takes what is left.
        const int cabem = qMin(kLinhasNaPrimeira, qMax(0, int((m_base - hObs - 4 - y - 3.5) / kLinha))) * m_colunas;
        // cabem is a whole number of rows times the columns, at most 20 x 2 = 40 and 0 when
        // nothing is left above the text. With 100 documents and room for 40, the first page takes
        // 40.
        const int naPrimeira = qMin(cabem, int(docs.size()));
        // A continuation page holds only the header, a 4 mm title and the table with its 3.5 mm
        // heading strip. In portrait that leaves 287 - 57 - 3.5 = 226.5 mm, or 66 rows in two
        // columns: 132 documents.
        const int porContinuacao = int((m_base - (m_topo + kCabecalho + 4) - 3.5) / kLinha) * m_colunas;
        // Rounds the remainder up to whole pages: 200 documents with 40 on the first page leave
        // 160, and (160 + 131) / 132 = 2, so 3 sheets in all.
        m_total = 1 + (docs.size() > naPrimeira ? int((docs.size() - naPrimeira + porContinuacao - 1) / porContinuacao) : 0);
        m_folha = 1;
        // Has to wait until m_total is final and cabecalho() has set the box position.
        numeroDaFolha();
        // The row count passed is the capacity, not the number of documents, so the block keeps
        // its height when the list is short and the free text starts at the same place.
        y = tabela(y, docs.mid(0, naPrimeira), cabem / m_colunas);
        // Everything down to the bottom margin goes to the text, which is at least the hObs
        // reserved above when the list is limited by the space.
        observacoes(y, m_base - y, obs);

        // Continues from the first document not yet printed; when all of them fitted, the loop
        // does not run and m_total is 1.
        for (int i = naPrimeira; i < docs.size(); i += porContinuacao) {
            m_c.newPage();
            ++m_folha;
            double yc = cabecalho(m_topo);
            numeroDaFolha();
            yc = titulo(yc, QStringLiteral("CONTINUAÇÃO - DOCUMENTOS VINCULADOS"));
            tabela(yc, docs.mid(i, porContinuacao), porContinuacao / m_colunas);
        }
    }

private:
    // Row height used both to calculate how many documents fit and to draw them in tabela(); a
    // separate value in either place would make rows overrun the table or leave gaps.
    static constexpr double kLinha = 3.4;
    static constexpr int kLinhasNaPrimeira = 20;
    // Must equal the two band heights in cabecalho(), 29 and 24 mm. The capacity of a continuation
    // page is calculated from it before that header is drawn, so a change in one needs the same
    // change in the other.
    static constexpr double kCabecalho = 29 + 24;

    // The key comes from the protocol when there is one. Otherwise the four-character "MDFe"
    // prefix is cut from the Id attribute, turning 48 characters into 44.
    QString chave() const
    {
        QString k = v(QStringLiteral("infProt/chMDFe"));
        if (k.isEmpty())
            k = v(QStringLiteral("infMDFe/@Id")).mid(4);
        return k;
    }

    // Draws all of the header except the sheet number, whose place it only records for
    // numeroDaFolha().
    double cabecalho(double y)
    {
        const double h = 29, meio = m_w * 0.5;
        emitente(y, meio, h);

        // Identification of the manifest.
        const double xd = m_x0 + meio, wd = m_w - meio;
        m_c.rect(QRectF(xd, y, wd, h), 0.3);
        texto(QRectF(xd, y + 1, wd, 6), QStringLiteral("DAMDFE"), 13, true, Qt::AlignHCenter | Qt::AlignTop);
        texto(QRectF(xd, y + 7, wd, 4),
              QStringLiteral("Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais"), 6.5, false,
              Qt::AlignHCenter | Qt::AlignTop);
        // Two rows of 8.5 mm starting 12 mm down end exactly at the 29 mm of the frame. The fourth
        // of the six units is left empty here for the sheet box.
        const double yi = y + 12, wi = wd / 6;
        caixa(xd, yi, wi, 8.5, QStringLiteral("MODELO"), v(QStringLiteral("ide/mod")), Qt::AlignHCenter);
        caixa(xd + wi, yi, wi, 8.5, QStringLiteral("SÉRIE"), v(QStringLiteral("ide/serie")), Qt::AlignHCenter);
        caixa(xd + 2 * wi, yi, wi, 8.5, QStringLiteral("NÚMERO"), v(QStringLiteral("ide/nMDF")), Qt::AlignHCenter);
        m_folhaEm = QRectF(xd + 3 * wi, yi, wi, 8.5);
        caixa(xd + 4 * wi, yi, 2 * wi, 8.5, QStringLiteral("DATA E HORA DE EMISSÃO"), damdfeDataHora(v(QStringLiteral("ide/dhEmi"))),
              Qt::AlignHCenter, 7);
        caixa(xd, yi + 8.5, wd / 2, 8.5, QStringLiteral("UF DE CARREGAMENTO"), v(QStringLiteral("ide/UFIni")), Qt::AlignHCenter);
        caixa(xd + wd / 2, yi + 8.5, wd / 2, 8.5, QStringLiteral("UF DE DESCARREGAMENTO"), v(QStringLiteral("ide/UFFim")),
              Qt::AlignHCenter);
        y += h;

        // Access key and protocol; a document issued in contingency carries the phrase in the
        // protocol's place.
        const QString k = chave();
        const double hc = 24;
        m_c.rect(QRectF(m_x0, y, meio, hc), 0.3);
        // Without a key the bars are left out, but the frame and its label are still drawn, so the
        // header keeps its shape.
        if (!k.isEmpty())
            codigoDeBarras(m_x0, y + 1.5, meio, 12, k);
        texto(QRectF(m_x0 + 1, y + 14, meio - 2, 3), QStringLiteral("CHAVE DE ACESSO"), 5);
        texto(QRectF(m_x0 + 1, y + 17, meio - 2, 5), ChaveEmGrupos(k), 8.5, true, Qt::AlignHCenter | Qt::AlignTop, false,
              QStringLiteral("ChaveDeAcesso"));
        m_c.rect(QRectF(xd, y, wd, hc), 0.3);
        const bool contingencia = v(QStringLiteral("ide/tpEmis")) == QStringLiteral("2");
        const QString nProt = v(QStringLiteral("infProt/nProt"));
        if (contingencia) {
            texto(QRectF(xd + 1, y + 1, wd - 2, 3), QStringLiteral("EMISSÃO EM CONTINGÊNCIA"), 5);
            // In contingency nProt holds a phrase rather than a number, so it gets a wrapping area
            // of 24 - 6 = 18 mm in place of the single line used below.
            texto(QRectF(xd + 2, y + 5, wd - 4, hc - 6), nProt, 8, true, Qt::AlignHCenter | Qt::AlignTop, true,
                  QStringLiteral("Protocolo"));
        } else {
            texto(QRectF(xd + 1, y + 1, wd - 2, 3), QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), 5);
            QString protocolo = nProt;
            // The receipt time is added only when both parts exist, so the line has no dangling
            // separator.
            if (const QString d = v(QStringLiteral("infProt/dhRecbto")); !protocolo.isEmpty() && !d.isEmpty())
                protocolo += QStringLiteral(" - ") + damdfeDataHora(d);
            texto(QRectF(xd + 1, y + 5, wd - 2, 5), protocolo, 9, true, Qt::AlignHCenter | Qt::AlignTop, false,
                  QStringLiteral("Protocolo"));
            texto(QRectF(xd + 2, y + 13, wd - 4, hc - 14),
                  QStringLiteral("Consulta de autenticidade no portal nacional do MDF-e ou no site da SEFAZ autorizadora"),
                  6, false, Qt::AlignHCenter | Qt::AlignTop, true);
        }
        return y + hc;
    }

    // Call it after cabecalho() on every page, once m_folha and m_total are right for that page.
    void numeroDaFolha()
    {
        caixa(m_folhaEm.x(), m_folhaEm.y(), m_folhaEm.width(), m_folhaEm.height(), QStringLiteral("FL"),
              QStringLiteral("%1/%2").arg(m_folha).arg(m_total), Qt::AlignHCenter);
    }

    double modal(double y)
    {
        y = titulo(y, QStringLiteral("MODAL RODOVIÁRIO DE CARGA"));
        // value(0) yields a default-constructed record when the data has no rodo entry, so the
        // block is still drawn with its frames and titles.
        const RegistroRelatorio rodo = m_rodoviario.value(0);
        auto r = [&](const QString &sufixo) { return m_rodo.valor(rodo, sufixo); };
        // Indexed by the unit code: "01" converts to 1 and gives KG, "02" gives TON. A missing or
        // unknown code leaves the brackets of the weight title empty.
        static const QStringList unidades{QString(), QStringLiteral("KG"), QStringLiteral("TON")};
        const QString unidade = unidades.value(v(QStringLiteral("tot/cUnid")).toInt());
        const QList<QPair<QString, QString>> totais{
            {QStringLiteral("QTD. CT-E"), v(QStringLiteral("tot/qCTe"))},
            {QStringLiteral("QTD. NF-E"), v(QStringLiteral("tot/qNFe"))},
            {QStringLiteral("QTD. MDF-E"), v(QStringLiteral("tot/qMDFe"))},
            {QStringLiteral("PESO TOTAL (") + unidade + QLatin1Char(')'), damdfeNumero(v(QStringLiteral("tot/qCarga")), u"###,###,##0.0000")},
            {QStringLiteral("VALOR TOTAL DA CARGA"), damdfeNumero(v(QStringLiteral("tot/vCarga")), u"###,###,##0.00")},
            {QStringLiteral("RNTRC"), r(QStringLiteral("rodo/RNTRC"))},
            {QStringLiteral("CIOT"), r(QStringLiteral("rodo/CIOT"))}};
        // The width follows the number of entries, 200 / 7 = 28.6 mm each in portrait, so adding a
        // total needs no other change here.
        const double h = 8.5, w = m_w / totais.size();
        for (int i = 0; i < totais.size(); ++i)
            caixa(m_x0 + i * w, y, w, h, totais[i].first, totais[i].second, Qt::AlignHCenter);
        y += h;

        // Vehicles on the left, drivers on the right.
        QList<QStringList> veiculos;
        // The plate decides whether a vehicle is listed. The seven values must stay in the order
        // of colunasV below, because cells are matched to headings by position.
        if (!r(QStringLiteral("veicTracao/placa")).isEmpty())
            veiculos << QStringList{QStringLiteral("TRAÇÃO"), r(QStringLiteral("veicTracao/placa")), r(QStringLiteral("veicTracao/UF")),
                                    r(QStringLiteral("veicTracao/RENAVAM")), r(QStringLiteral("veicTracao/prop/RNTRC")),
                                    damdfeNumero(r(QStringLiteral("veicTracao/tara")), u"###,##0"),
                                    damdfeNumero(r(QStringLiteral("veicTracao/capKG")), u"###,##0")};
        for (const RegistroRelatorio &reb : rodo.detalhes.value(QStringLiteral("veicReboque")))
            if (!m_rodo.valor(reb, QStringLiteral("veicReboque/placa")).isEmpty())
                veiculos << QStringList{QStringLiteral("REBOQUE"), m_rodo.valor(reb, QStringLiteral("veicReboque/placa")),
                                        m_rodo.valor(reb, QStringLiteral("veicReboque/UF")),
                                        m_rodo.valor(reb, QStringLiteral("veicReboque/RENAVAM")),
                                        m_rodo.valor(reb, QStringLiteral("veicReboque/prop/RNTRC")),
                                        damdfeNumero(m_rodo.valor(reb, QStringLiteral("veicReboque/tara")), u"###,##0"),
                                        damdfeNumero(m_rodo.valor(reb, QStringLiteral("veicReboque/capKG")), u"###,##0")};
        QList<QStringList> condutores;
        // Drivers without a name are left out. The CPF goes in as the second argument, with the
        // CNPJ empty, as documentoFormatado() takes both.
        for (const RegistroRelatorio &c : rodo.detalhes.value(QStringLiteral("condutor")))
            if (!m_rodo.valor(c, QStringLiteral("condutor/xNome")).isEmpty())
                condutores << QStringList{documentoFormatado(QString(), m_rodo.valor(c, QStringLiteral("condutor/CPF"))),
                                          m_rodo.valor(c, QStringLiteral("condutor/xNome"))};
        // At least four rows, so the block keeps its usual size, and more when either list is
        // longer: 2 vehicles and 6 drivers give 6 rows and 4 + 3 + 6 x 3.4 = 27.4 mm. The extra
        // height reduces the room documento() finds for the list.
        const int linhas = qMax(4, int(qMax(veiculos.size(), condutores.size())));
        const double hl = 3.4, ht = 4 + 3 + linhas * hl, wv = m_w * 0.6;
        m_c.rect(QRectF(m_x0, y, wv, ht), 0.2);
        m_c.rect(QRectF(m_x0 + wv, y, m_w - wv, ht), 0.2);
        texto(QRectF(m_x0, y + 0.5, wv, 3.5), QStringLiteral("VEÍCULOS"), 6.5, true, Qt::AlignHCenter | Qt::AlignTop);
        texto(QRectF(m_x0 + wv, y + 0.5, m_w - wv, 3.5), QStringLiteral("CONDUTORES"), 6.5, true, Qt::AlignHCenter | Qt::AlignTop);
        static const QStringList colunasV{QStringLiteral("TIPO"), QStringLiteral("PLACA"), QStringLiteral("UF"), QStringLiteral("RENAVAM"),
                                          QStringLiteral("RNTRC"), QStringLiteral("TARA (KG)"), QStringLiteral("CAP. (KG)")};
        // One fraction of the vehicle box per heading, adding up to 1. A new column needs an entry
        // in both arrays, since the loop indexes this one by the heading's position.
        static const double largurasV[] = {0.14, 0.14, 0.07, 0.18, 0.15, 0.16, 0.16};
        double x = m_x0 + 1;
        for (int i = 0; i < colunasV.size(); ++i) {
            texto(QRectF(x, y + 4, wv * largurasV[i], 3), colunasV[i], 5);
            // Each column is drawn complete, heading first and then its cell for every vehicle,
            // before x moves on.
            for (int l = 0; l < veiculos.size(); ++l)
                texto(QRectF(x, y + 7 + l * hl, wv * largurasV[i] - 0.5, hl), veiculos[l].value(i), 7);
            x += wv * largurasV[i];
        }
        const double xc = m_x0 + wv + 1, wc = m_w - wv - 2;
        texto(QRectF(xc, y + 4, wc * 0.35, 3), QStringLiteral("CPF"), 5);
        texto(QRectF(xc + wc * 0.35, y + 4, wc * 0.65, 3), QStringLiteral("NOME"), 5);
        for (int l = 0; l < condutores.size(); ++l) {
            texto(QRectF(xc, y + 7 + l * hl, wc * 0.35, hl), condutores[l].value(0), 7);
            texto(QRectF(xc + wc * 0.35, y + 7 + l * hl, wc * 0.65, hl), condutores[l].value(1), 7);
        }
        return y + ht;
    }

    // Entries without a name are skipped, so the joined text has no empty places between commas.
    // Both boxes are always drawn, even with nothing to list.
    double municipios(double y)
    {
        QStringList carregamento, descarregamento;
        for (const RegistroRelatorio &m : m_r->detalhes.value(QStringLiteral("infMunCarrega")))
            if (const QString n = m_f->valor(m, QStringLiteral("infMunCarrega/xMunCarrega")); !n.isEmpty())
                carregamento << n;
        for (const RegistroRelatorio &m : m_r->detalhes.value(QStringLiteral("infMunDescarga")))
            if (const QString n = m_f->valor(m, QStringLiteral("infMunDescarga/xMunDescarga")); !n.isEmpty())
                descarregamento << n;
        const double h = 9.5, w = m_w / 2;
        caixa(m_x0, y, w, h, QStringLiteral("MUNICÍPIOS DE CARREGAMENTO"), carregamento.join(QStringLiteral(", ")), Qt::AlignLeft, 7);
        caixa(m_x0 + w, y, w, h, QStringLiteral("MUNICÍPIOS DE DESCARREGAMENTO"), descarregamento.join(QStringLiteral(", ")),
              Qt::AlignLeft, 7);
        return y + h;
    }

    // Flattens the documents nested under each unloading municipality into one list. The order is
    // by municipality and, within it, CT-e, NF-e and MDF-e; entries without a key are dropped, so
    // they take no row and do not count towards the pages. A key listed under two municipalities
    // appears twice.
    QList<DocumentoVinculado> documentos() const
    {
        QList<DocumentoVinculado> docs;
        for (const RegistroRelatorio &m : m_r->detalhes.value(QStringLiteral("infMunDescarga"))) {
            const QString municipio = m_f->valor(m, QStringLiteral("infMunDescarga/xMunDescarga"));
            for (const RegistroRelatorio &d : m.detalhes.value(QStringLiteral("infCTe")))
                if (const QString k = m_f->valor(d, QStringLiteral("infCTe/chCTe")); !k.isEmpty())
                    docs << DocumentoVinculado{QStringLiteral("CT-e"), k, municipio};
            for (const RegistroRelatorio &d : m.detalhes.value(QStringLiteral("infNFe")))
                if (const QString k = m_f->valor(d, QStringLiteral("infNFe/chNFe")); !k.isEmpty())
                    docs << DocumentoVinculado{QStringLiteral("NF-e"), k, municipio};
            for (const RegistroRelatorio &d : m.detalhes.value(QStringLiteral("infMDFeTransp")))
                if (const QString k = m_f->valor(d, QStringLiteral("infMDFeTransp/chMDFe")); !k.isEmpty())
                    docs << DocumentoVinculado{QStringLiteral("MDF-e"), k, municipio};
        }
        return docs;
    }

    // The height depends on porColuna, not on docs, so unused rows stay blank. docs must hold at
    // most porColuna x m_colunas entries; documento() ensures this by passing slices of that size.
    double tabela(double y, const QList<DocumentoVinculado> &docs, int porColuna)
    {
        const double w = m_w / m_colunas, h = 3.5 + porColuna * kLinha;
        for (int c = 0; c < m_colunas; ++c) {
            const double x = m_x0 + c * w;
            m_c.rect(QRectF(x, y, w, h), 0.2);
            texto(QRectF(x + 1, y + 0.4, w * 0.1, 3), QStringLiteral("TIPO"), 5);
            texto(QRectF(x + 1 + w * 0.1, y + 0.4, w * 0.65, 3), QStringLiteral("CHAVE DE ACESSO"), 5);
            texto(QRectF(x + 1 + w * 0.75, y + 0.4, w * 0.25 - 2, 3), QStringLiteral("MUNICÍPIO"), 5);
        }
        // porColuna is 0 when the first page has no room for rows; the test in the loop then
        // avoids dividing by zero and only the heading strip is drawn. With 20 rows, i = 25 goes
        // to column 1, row 5.
        for (int i = 0; i < docs.size() && porColuna > 0; ++i) {
            const double x = m_x0 + (i / porColuna) * w, yl = y + 3.5 + (i % porColuna) * kLinha;
            texto(QRectF(x + 1, yl, w * 0.1, kLinha), docs[i].tipo, 7);
            texto(QRectF(x + 1 + w * 0.1, yl, w * 0.65, kLinha), docs[i].chave, 7);
            texto(QRectF(x + 1 + w * 0.75, yl, w * 0.25 - 2, kLinha), docs[i].municipio, 6.5);
        }
        return y + h;
    }

    // The tax authority's text comes first under its own label, then the taxpayer's; an absent one
    // leaves no empty line.
    QString informacoes() const
    {
        QStringList partes;
        if (const QString fisco = v(QStringLiteral("infAdic/infAdFisco")); !fisco.isEmpty())
            partes << QStringLiteral("INFORMAÇÕES ADICIONAIS DE INTERESSE DO FISCO: ") + fisco;
        if (const QString cpl = v(QStringLiteral("infAdic/infCpl")); !cpl.isEmpty())
            partes << cpl;
        QString t = partes.join(QLatin1Char('\n'));
        // Windows line ends become a single newline, the character documento() counts to size the
        // text box.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return t;
    }

    void observacoes(double y, double h, const QString &obs)
    {
        y = titulo(y, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"));
        // h came in with the title included; taking off its 4 mm makes the frame end at the y + h
        // the caller asked for, which is the bottom margin.
        h -= 4;
        m_c.rect(QRectF(m_x0, y, m_w, h), 0.2);
        texto(QRectF(m_x0 + 1, y + 0.8, m_w - 2, h - 1.2), obs, 7, false, Qt::AlignLeft | Qt::AlignTop, true,
              QStringLiteral("InformacoesComplementares"));
    }

    const CamposDoRelatorio &m_rodo;
    const QList<RegistroRelatorio> &m_rodoviario;
    double m_topo = 0, m_base = 0;
    int m_colunas = 2, m_folha = 1, m_total = 1;
    // Place of the sheet box on the current page, written by cabecalho() and read by
    // numeroDaFolha().
    QRectF m_folhaEm;
};

}  // namespace

// Loads data and mapping, then draws every manifest into one page document. Orientation changes
// only the page setup; the drawing class adapts to the printable area it finds.
cv::print::PageDocument PaginasDoDamdfe(const PrintSettings &settings, bool paisagem)
{
    const auto dados = LerDadosRelatorio(settings.dadosRelatorio);
    const QString arquivo = Utilitarios().NameValue(settings.parametros, QStringLiteral("MappingFile"));
    // Also catches an empty parameter or a directory, before an attempt to load it.
    if (!QFileInfo(arquivo).isFile())
        throw AssinadorError(QStringLiteral("MappingFile não configurado ou arquivo inexistente."));
    XsdMappingFile mapping(XsdVariant::MDFe);
    mapping.LoadFromFile(arquivo);
    const CamposDoRelatorio campos(mapping, QStringLiteral("CAMPOS_DAMDFE"));
    const CamposDoRelatorio rodo(mapping, QStringLiteral("CAMPOS_MODAL_RODO"));
    // Kept in a local variable because DesenhoDamdfe stores a reference to it; passing the result
    // of value() directly would leave that reference dangling.
    const QList<RegistroRelatorio> rodoviario = dados.value(QStringLiteral("rodo"));

    cv::print::PageSetup setup = cv::print::PageSetup::a4(paisagem);
    setup.marginsMm = QMarginsF(5, 5, 5, 5);
    setup.title = QStringLiteral("DAMDFE");
    return cv::print::drawPages(setup, [&](Canvas &c) {
        DesenhoDamdfe desenho(c, settings, campos, rodo, rodoviario);
        bool primeiro = true;
        for (const RegistroRelatorio &r : dados.value(QStringLiteral("mdfeProc"))) {
            // Skipping before primeiro is cleared keeps an empty leading record from producing a
            // blank first sheet.
            if (r.vazio())
                continue;
            desenho.documento(r, primeiro);
            primeiro = false;
        }
    });
}

// Ties the two layout names to the same drawing function, differing only in the orientation flag.
// The names are the lookup keys, so they have to match what the settings ask for.
void RegistrarLayoutsDamdfe(RenderizadorPaginas &renderizador)
{
    renderizador.registrarLayout(QStringLiteral("damdfe_retrato.rtm"), [](const PrintSettings &s) { return PaginasDoDamdfe(s, false); });
    renderizador.registrarLayout(QStringLiteral("damdfe_paisagem.rtm"), [](const PrintSettings &s) { return PaginasDoDamdfe(s, true); });
}

}  // namespace cv::fiscal
