// The DACTE drawn from the JSON report data: one document per cteProc record, continuation
// pages for the documents of origin that do not fit, in portrait or landscape.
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

using DacteCampos = CamposDoRelatorio;

QString dacteDinheiro(const QString &v)
{
    if (v.isEmpty())
        return {};
    return cv::text::formatFloat(u"###,###,##0.00", v.toDouble());
}

// Same blank rule as dacteDinheiro, but the default mask has up to four optional decimals, since
// weights and volumes come with varying precision.
QString dacteNumero(const QString &v, const char16_t *mascara = u"###,###,##0.####")
{
    if (v.isEmpty())
        return {};
    return cv::text::formatFloat(mascara, v.toDouble());
}

QString dacteDataHora(const QString &xml)
{
    // The first 19 characters are the date and time without the zone offset:
    // "2024-05-10T14:30:00-03:00" is read as "2024-05-10T14:30:00". The printed hour is therefore
    // the one written in the XML, not one converted to the machine's zone.
    const QDateTime d = QDateTime::fromString(xml.left(19), Qt::ISODate);
    // Text that does not parse is printed as it came, so an unexpected format stays visible and an
    // empty value stays empty.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : xml;
}

} // namespace

// Builds the address that goes into the QR code from the access key and the environment. An empty
// result tells the caller to draw no code.
QString enderecoDeConsultaDoCTe(const QString &chave, const QString &tpAmb)
{
    // Only the length is checked here, not that the characters are digits. The state lookup below
    // depends on the first two characters of a complete key.
    if (chave.size() != 44)
        return {};
    // The states that authorise their own CT-e; every other one through the shared portal.
    struct Consulta { const char *uf, *producao, *homologacao; };
    static const Consulta estados[] = {
        {"35", "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode", "https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode"},
        {"31", "https://cte.fazenda.mg.gov.br/portalcte/sistema/qrcode.xhtml",
         "https://hcte.fazenda.mg.gov.br/portalcte/sistema/qrcode.xhtml"},
        {"50", "https://www.dfe.ms.gov.br/cte/qrcode", "https://www.dfe.ms.gov.br/cte/qrcode"},
        {"51", "https://www.sefaz.mt.gov.br/cte/qrcode", "https://homologacao.sefaz.mt.gov.br/cte/qrcode"},
        {"41", "https://www.fazenda.pr.gov.br/cte/qrcode", "https://www.homologacao.fazenda.pr.gov.br/cte/qrcode"},
    };
    // Anything other than "1", an empty value included, counts as the test environment, and the
    // same flag decides both the host and the tpAmb parameter, so the two cannot disagree.
    const bool producao = tpAmb == QStringLiteral("1");
    QString endereco = QStringLiteral("https://dfe-portal.svrs.rs.gov.br/cte/qrCode");
    // The first two digits of the key are the state code. A key starting with 35 takes the first
    // row; one starting with 43 matches none and keeps the shared portal set above. The codes in
    // the table are distinct, so at most one row can match.
    for (const Consulta &c : estados)
        if (chave.startsWith(QLatin1String(c.uf)))
            endereco = QLatin1String(producao ? c.producao : c.homologacao);
    return endereco + QStringLiteral("?chCTe=") + chave + QStringLiteral("&tpAmb=") + (producao ? QStringLiteral("1") : QStringLiteral("2"));
}

namespace {

// Draws one record at a time on a shared canvas. Each section method takes the y where it starts,
// in millimetres, and most hand back the y where the next one begins, so sections can be reordered
// in documento() without recalculating positions.
class DesenhoDacte : public DesenhoDocumento
{
public:
    // campos and rodo belong to the caller; m_rodo is kept as a reference, so that object has to
    // outlive this one.
    DesenhoDacte(Canvas &c, const PrintSettings &s, const DacteCampos &campos, const DacteCampos &rodo, bool paisagem)
        : DesenhoDocumento(c, s, campos), m_rodo(rodo), m_paisagem(paisagem)
    {
        const QRectF area = c.setup().printableMm();
        m_x0 = area.left();
        m_w = area.width();
        m_base = area.bottom();
    }

    // Draws one CT-e with its continuation pages. The number of pages is worked out before
    // anything is drawn, because the header of the first page already prints "1 de N".
    void documento(const RegistroRelatorio &r, bool primeiro)
    {
        // Has to come before the drawing calls: the section methods read the current record
        // through m_r. It is a plain pointer, so the record must stay alive until this call ends.
        m_r = &r;
        const int porPagina = m_paisagem ? 20 : 20;
        QList<const RegistroRelatorio *> continuacao;
        // find() with m_nenhum as fallback lets the loop run over a list by reference. The
        // pointers collected below therefore refer to records owned by r, not to copies.
        const auto fonte = r.detalhes.find(QStringLiteral("DocumentosOriginariosContinuacao"));
        for (const RegistroRelatorio &d : fonte == r.detalhes.end() ? m_nenhum : *fonte)
            if (!d.vazio())
                continuacao << &d;
        // Rounds up to whole pages: 45 extra documents give (45 + 19) / 20 = 3 continuation pages,
        // so 4 in total; none gives 19 / 20 = 0, so 1.
        m_total = 1 + int((continuacao.size() + porPagina - 1) / porPagina);
        m_folha = 1;
        // The first document draws on the page already open; asking for a new one there would
        // leave a blank sheet in front.
        if (!primeiro)
            m_c.newPage();
        double y = m_c.setup().printableMm().top();
        marcaDeHomologacao();
        y = cabecalho(y);
        y = natureza(y);
        y = partes(y);
        y = carga(y);
        y = valores(y);
        y = imposto(y);
        y = documentosOriginarios(y);
        y = observacoes(y);
        // Last section on the page, so the y it returns has no further use.
        modalRodoviario(y);
        // With 45 extra documents i runs through 0, 20 and 40, giving sheets 2, 3 and 4 of 4.
        // m_folha is raised before cabecalho() because the header prints it.
        for (int i = 0; i < continuacao.size(); i += porPagina) {
            m_c.newPage();
            ++m_folha;
            marcaDeHomologacao();
            double yc = cabecalho(m_c.setup().printableMm().top());
            yc = titulo(yc, QStringLiteral("CONTINUAÇÃO - DOCUMENTOS ORIGINÁRIOS"));
            // The full porPagina is passed even for a short last slice, so the table keeps the
            // same height on every continuation page.
            tabelaDocumentos(yc, continuacao.mid(i, porPagina), porPagina);
        }
    }

private:
    // Needed on each page separately, which is why documento() calls it again after a page break.
    // The record may bring its own phrase; the fixed one covers records without it.
    void marcaDeHomologacao()
    {
        if (v(QStringLiteral("ide/tpAmb")) != QStringLiteral("2"))
            return;
        const QString frase = m_r->valor(QStringLiteral("FraseHomologacao"));
        marcaDagua(frase.isEmpty() ? QStringLiteral("SEM VALOR FISCAL") : frase);
    }

    // Two bands, 29 mm for issuer and identification and 34 mm for key and protocol, so the next
    // section starts 63 mm below y. It is used unchanged on first and continuation pages.
    double cabecalho(double y)
    {
        const double h = 29, meio = m_w * 0.5;
        emitente(y, meio, h);

        // Identification.
        const double xd = m_x0 + meio, wd = m_w - meio;
        m_c.rect(QRectF(xd, y, wd, h), 0.3);
        texto(QRectF(xd, y + 1, wd, 6), QStringLiteral("DACTE"), 13, true, Qt::AlignHCenter | Qt::AlignTop);
        texto(QRectF(xd, y + 7, wd, 4), QStringLiteral("Documento Auxiliar do Conhecimento de Transporte Eletrônico"), 6.5,
              false, Qt::AlignHCenter | Qt::AlignTop);
        // The right half is divided into six units: four boxes of one unit and the date with two.
        // Two rows of 8 mm from 12 mm down end at 28, inside the 29 mm frame.
        const double yi = y + 12, wi = wd / 6;
        caixa(xd, yi, wi, 8, QStringLiteral("MODELO"), v(QStringLiteral("ide/mod")), Qt::AlignHCenter);
        caixa(xd + wi, yi, wi, 8, QStringLiteral("SÉRIE"), v(QStringLiteral("ide/serie")), Qt::AlignHCenter);
        caixa(xd + 2 * wi, yi, wi, 8, QStringLiteral("NÚMERO"), v(QStringLiteral("ide/nCT")), Qt::AlignHCenter);
        caixa(xd + 3 * wi, yi, wi, 8, QStringLiteral("FOLHA"), QStringLiteral("%1 de %2").arg(m_folha).arg(m_total), Qt::AlignHCenter);
        caixa(xd + 4 * wi, yi, 2 * wi, 8, QStringLiteral("DATA E HORA DE EMISSÃO"), dacteDataHora(v(QStringLiteral("ide/dhEmi"))),
              Qt::AlignHCenter, 7);
        // The position in these lists is the code itself, so the order must not change: tpCTe 3
        // prints SUBSTITUTO. value() returns an empty string for a code past the end, while a
        // missing code converts to 0 and prints the first entry.
        static const QStringList tipos{QStringLiteral("NORMAL"), QStringLiteral("COMPLEMENTAR"), QStringLiteral("ANULAÇÃO"),
                                       QStringLiteral("SUBSTITUTO")};
        static const QStringList servicos{QStringLiteral("NORMAL"), QStringLiteral("SUBCONTRATAÇÃO"), QStringLiteral("REDESPACHO"),
                                          QStringLiteral("REDESPACHO INTERMEDIÁRIO"), QStringLiteral("SERVIÇO VINCULADO A MULTIMODAL")};
        const int tpCTe = v(QStringLiteral("ide/tpCTe")).toInt(), tpServ = v(QStringLiteral("ide/tpServ")).toInt();
        // Codes start at 1, hence the empty entry at index 0: "01" converts to 1 and prints
        // RODOVIÁRIO, and a missing modal leaves the box blank.
        static const QStringList modais{QString(), QStringLiteral("RODOVIÁRIO"), QStringLiteral("AÉREO"), QStringLiteral("AQUAVIÁRIO"),
                                        QStringLiteral("FERROVIÁRIO"), QStringLiteral("DUTOVIÁRIO"), QStringLiteral("MULTIMODAL")};
        caixa(xd, yi + 8, wd / 3, 8, QStringLiteral("MODAL"), modais.value(v(QStringLiteral("ide/modal")).toInt()), Qt::AlignHCenter, 7);
        caixa(xd + wd / 3, yi + 8, wd / 3, 8, QStringLiteral("TIPO DO CT-E"), tipos.value(tpCTe), Qt::AlignHCenter, 7);
        caixa(xd + 2 * wd / 3, yi + 8, wd / 3, 8, QStringLiteral("TIPO DO SERVIÇO"), servicos.value(tpServ), Qt::AlignHCenter, 7);
        y += h;

        // Access key and protocol.
        QString chave = v(QStringLiteral("infProt/chCTe"));
        // Without a protocol the key is taken from the Id attribute, whose first three characters
        // are the "CTe" prefix: 47 characters become the 44 of the key.
        if (chave.isEmpty())
            chave = v(QStringLiteral("infCte/@Id")).mid(3);
        const double hc = 34;
        m_c.rect(QRectF(m_x0, y, meio, hc), 0.3);
        if (!chave.isEmpty())
            codigoDeBarras(m_x0, y + 2, meio, 15, chave);
        texto(QRectF(m_x0 + 1, y + 19, meio - 2, 3), QStringLiteral("CHAVE DE ACESSO"), 5);
        texto(QRectF(m_x0 + 1, y + 22, meio - 2, 5), ChaveEmGrupos(chave), 8.5, true, Qt::AlignHCenter | Qt::AlignTop);
        texto(QRectF(m_x0 + 1, y + 28, meio - 2, 6),
              QStringLiteral("Consulta de autenticidade no portal nacional do CT-e ou no site da SEFAZ autorizadora"), 5.5,
              false, Qt::AlignHCenter | Qt::AlignTop, true);

        // The QR square is 34 - 4 = 30 mm, set 2 mm from the top and right edges, and the texts
        // keep what is left of it. In portrait the half is 100 mm wide, so wt is 100 - 30 - 3 = 67
        // mm.
        m_c.rect(QRectF(xd, y, wd, hc), 0.3);
        // The state's query address with the key and the environment, at the box's right end.
        const double lq = hc - 4, wt = wd - lq - 3;
        const QString consulta = enderecoDeConsultaDoCTe(chave, v(QStringLiteral("ide/tpAmb")));
        if (!consulta.isEmpty())
            m_c.code(QRectF(xd + wd - lq - 2, y + 2, lq, lq), CodeKind::QrCode, consulta);
        const QString nProt = v(QStringLiteral("infProt/nProt"));
        const QString codigo = m_r->valor(QStringLiteral("CodBarAdicional"));
        // yp moves down only past the blocks that are drawn, so an absent one leaves no gap. With
        // both the extra bar code and the protocol it reaches 1 + 20.5 + 9 = 30.5 mm, which leaves
        // 34 - 30.5 - 0.5 = 3 mm for the contingency phrase; with neither, 32.5 mm.
        double yp = y + 1;
        if (!codigo.isEmpty()) {
            codigoDeBarras(xd, yp + 1, wt, 12, codigo);
            texto(QRectF(xd + 1, yp + 13.5, wt - 2, 3), QStringLiteral("DADOS DO CT-E"), 5);
            texto(QRectF(xd + 1, yp + 16, wt - 2, 4), ChaveEmGrupos(codigo), 6.5, true, Qt::AlignHCenter | Qt::AlignTop);
            yp += 20.5;
        }
        if (!nProt.isEmpty()) {
            texto(QRectF(xd + 1, yp, wt - 2, 3), QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), 5);
            texto(QRectF(xd + 1, yp + 3, wt - 2, 5),
                  nProt + QStringLiteral(" - ") + dacteDataHora(v(QStringLiteral("infProt/dhRecbto"))), 8, true,
                  Qt::AlignHCenter | Qt::AlignTop);
            yp += 9;
        }
        // "1" is normal issue. Any other non-empty form brings the contingency phrase supplied
        // with the record, in whatever height remains of the box.
        const QString tpEmis = v(QStringLiteral("ide/tpEmis"));
        if (!tpEmis.isEmpty() && tpEmis != QStringLiteral("1"))
            texto(QRectF(xd + 1, yp, wt - 2, y + hc - yp - 0.5), m_r->valor(QStringLiteral("FraseContingencia")), 6.5, true,
                  Qt::AlignHCenter | Qt::AlignTop, true);
        return y + hc;
    }

    // The last box takes the remaining width instead of its own 30 %, so the row ends exactly at
    // the right margin whatever the first two use.
    double natureza(double y)
    {
        const double h = 9, a = m_w * 0.4, b = m_w * 0.3;
        caixa(m_x0, y, a, h, QStringLiteral("CFOP - NATUREZA DA PRESTAÇÃO"),
              v(QStringLiteral("ide/CFOP")) + QStringLiteral(" - ") + v(QStringLiteral("ide/natOp")));
        caixa(m_x0 + a, y, b, h, QStringLiteral("INÍCIO DA PRESTAÇÃO"),
              v(QStringLiteral("ide/xMunIni")) + QStringLiteral(" - ") + v(QStringLiteral("ide/UFIni")));
        caixa(m_x0 + a + b, y, m_w - a - b, h, QStringLiteral("TÉRMINO DA PRESTAÇÃO"),
              v(QStringLiteral("ide/xMunFim")) + QStringLiteral(" - ") + v(QStringLiteral("ide/UFFim")));
        return y + h;
    }

    // Composes the four lines of a party's box. The address is a separate argument because its
    // element has its own name for each party, such as "rem" with "enderReme".
    QString parte(const QString &grupo, const QString &endereco) const
    {
        // The name decides whether the party exists. Without this exit an absent party would print
        // a box full of bare separators and labels.
        const QString nome = v(grupo + QStringLiteral("/xNome"));
        if (nome.isEmpty())
            return {};
        return nome + QLatin1Char('\n') + v(endereco + QStringLiteral("/xLgr")) + QStringLiteral(", ")
               + v(endereco + QStringLiteral("/nro")) + QStringLiteral(" - ") + v(endereco + QStringLiteral("/xBairro"))
               + QLatin1Char('\n') + v(endereco + QStringLiteral("/xMun")) + QStringLiteral(" - ") + v(endereco + QStringLiteral("/UF"))
               + QStringLiteral("   CEP: ") + v(endereco + QStringLiteral("/CEP")) + QStringLiteral("\nCNPJ/CPF: ")
               + documentoFormatado(v(grupo + QStringLiteral("/CNPJ")), v(grupo + QStringLiteral("/CPF"))) + QStringLiteral("   IE: ")
               + v(grupo + QStringLiteral("/IE"));
    }

    double partes(double y)
    {
        const QList<QPair<QString, QString>> lista{
            {QStringLiteral("REMETENTE"), parte(QStringLiteral("rem"), QStringLiteral("enderReme"))},
            {QStringLiteral("DESTINATÁRIO"), parte(QStringLiteral("dest"), QStringLiteral("enderDest"))},
            {QStringLiteral("EXPEDIDOR"), parte(QStringLiteral("exped"), QStringLiteral("enderExped"))},
            {QStringLiteral("RECEBEDOR"), parte(QStringLiteral("receb"), QStringLiteral("enderReceb"))}};
        // Landscape puts the four parties in one row, portrait in two rows of two: there i = 2
        // falls in column 0 of row 1.
        const int colunas = m_paisagem ? 4 : 2;
        const double w = m_w / colunas, h = 17;
        for (int i = 0; i < lista.size(); ++i)
            caixa(m_x0 + (i % colunas) * w, y + (i / colunas) * h, w, h, lista[i].first, lista[i].second, Qt::AlignLeft, 6.5);
        // The integer division is exact because four parties fill 2 or 4 columns completely. A
        // fifth entry would need it rounded up, or the box drawn next would cover the last row.
        y += (lista.size() / colunas) * h;
        // Who pays: a party of the document by its code, or the one named apart.
        static const QStringList quem{QStringLiteral("rem"), QStringLiteral("exped"), QStringLiteral("receb"), QStringLiteral("dest")};
        // A payer named in toma4 wins. Otherwise the code in toma03 indexes quem, whose order
        // (rem, exped, receb, dest) follows the codes and differs from the order of the boxes
        // above.
        QString tomador = v(QStringLiteral("toma4/xNome"));
        if (tomador.isEmpty()) {
            bool ok = false;
            // ok is essential: toInt returns 0 for missing text as well, and 0 is the sender's
            // code, so without the check a CT-e that names no payer would show the sender as one.
            const int t = v(QStringLiteral("toma03/toma")).toInt(&ok);
            if (ok && t >= 0 && t < quem.size())
                tomador = v(quem[t] + QStringLiteral("/xNome"));
        }
        caixa(m_x0, y, m_w, 7, QStringLiteral("TOMADOR DO SERVIÇO"), tomador);
        return y + 7;
    }

    // The oldest layout names the cargo value vMerc.
    QString valorDaCarga() const
    {
        const QString valor = v(QStringLiteral("infCarga/vCarga"));
        return dacteDinheiro(valor.isEmpty() ? v(QStringLiteral("infCarga/vMerc")) : valor);
    }

    double carga(double y)
    {
        // The quantities are not added up here: they arrive ready in the first InfQCalc detail,
        // and any further records there are not read. They are looked up by their plain field
        // names, without going through the mapping as v() does for the XML paths.
        RegistroRelatorio totais;
        const auto calc = m_r->detalhes.value(QStringLiteral("InfQCalc"));
        if (!calc.isEmpty())
            totais = calc.first();
        // After 30 % and 15 %, the five quantity boxes share the other 55 %: 11 % each, or 22 mm
        // of a 200 mm portrait width.
        const double h = 9, w1 = m_w * 0.3, w2 = m_w * 0.15, w = (m_w - w1 - w2) / 5;
        caixa(m_x0, y, w1, h, QStringLiteral("PRODUTO PREDOMINANTE"), v(QStringLiteral("infCarga/proPred")));
        caixa(m_x0 + w1, y, w2, h, QStringLiteral("VALOR TOTAL DA MERCADORIA"), valorDaCarga(),
              Qt::AlignRight);
        const QList<QPair<QString, QString>> q{{QStringLiteral("PESO BRUTO (KG)"), QStringLiteral("PesoBrutoInfQ")},
                                               {QStringLiteral("PESO BASE CÁLC. (KG)"), QStringLiteral("PesoBaseInfQ")},
                                               {QStringLiteral("PESO AFERIDO (KG)"), QStringLiteral("PesoAferidoInfQ")},
                                               {QStringLiteral("CUBAGEM (M3)"), QStringLiteral("CubagemInfQ")},
                                               {QStringLiteral("QTDE (VOL)"), QStringLiteral("QtdeVolumesInfQ")}};
        for (int i = 0; i < q.size(); ++i)
            caixa(m_x0 + w1 + w2 + i * w, y, w, h, q[i].first, dacteNumero(totais.valor(q[i].second)), Qt::AlignRight);
        return y + h;
    }

    double valores(double y)
    {
        y = titulo(y, QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO"));
        QStringList linhas;
        // The mapped field names are resolved once before the loop and then used to read each Comp
        // record directly.
        const QString nome = m_f->nome(QStringLiteral("Comp/xNome")), valor = m_f->nome(QStringLiteral("Comp/vComp"));
        // A component without a name is left out together with its value.
        for (const RegistroRelatorio &c : m_r->detalhes.value(QStringLiteral("Comp")))
            if (!c.valor(nome).isEmpty())
                linhas << c.valor(nome) + QStringLiteral(": ") + dacteDinheiro(c.valor(valor));
        const double h = 12, wc = m_w * 0.7;
        m_c.rect(QRectF(m_x0, y, wc, h), 0.2);
        const int porColuna = 3;
        // Fills three columns of three rows from top to bottom: i = 4 lands in column 1, row 1.
        // Three rows of 3.6 mm plus the 0.8 mm offset end at 11.6, just inside the 12 mm box, so
        // the limit of nine goes with the height h.
        for (int i = 0; i < linhas.size() && i < 9; ++i)
            texto(QRectF(m_x0 + 1 + (i / porColuna) * wc / 3, y + 0.8 + (i % porColuna) * 3.6, wc / 3 - 2, 3.6), linhas[i], 6.5);
        // Both totals are read from vPrest, not summed from the components, so they do not depend
        // on which lines were listed.
        caixa(m_x0 + wc, y, m_w - wc, h / 2, QStringLiteral("VALOR TOTAL DO SERVIÇO"),
              dacteDinheiro(v(QStringLiteral("vPrest/vTPrest"))), Qt::AlignRight, 8);
        caixa(m_x0 + wc, y + h / 2, m_w - wc, h / 2, QStringLiteral("VALOR A RECEBER"), dacteDinheiro(v(QStringLiteral("vPrest/vRec"))),
              Qt::AlignRight, 8);
        return y + h;
    }

    double imposto(double y)
    {
        y = titulo(y, QStringLiteral("INFORMAÇÕES RELATIVAS AO IMPOSTO"));
        QString cst, base, aliquota, valor;
        // The tax group's name depends on the tax situation and on the layout, so both the ICMS*
        // and the CST* names are tried. Each of the four values is taken independently from the
        // first group in list order that has it.
        for (const char *grupo : {"ICMS00", "ICMS20", "ICMS45", "ICMS60", "ICMS90", "ICMSOutraUF", "ICMSSN", "CST00", "CST20", "CST45",
                                  "CST80", "CST81", "CST90"}) {
            const QString g = QStringLiteral("ICMS/") + QLatin1String(grupo);
            if (cst.isEmpty())
                cst = v(g + QStringLiteral("/CST"));
            if (base.isEmpty())
                base = v(g + QStringLiteral("/vBC"));
            if (aliquota.isEmpty())
                aliquota = v(g + QStringLiteral("/pICMS"));
            if (valor.isEmpty())
                valor = v(g + QStringLiteral("/vICMS"));
        }
        const double h = 8, w = m_w / 4;
        caixa(m_x0, y, w, h, QStringLiteral("SITUAÇÃO TRIBUTÁRIA"), cst);
        caixa(m_x0 + w, y, w, h, QStringLiteral("BASE DE CÁLCULO"), dacteDinheiro(base), Qt::AlignRight);
        caixa(m_x0 + 2 * w, y, w, h, QStringLiteral("ALÍQ. ICMS"), dacteDinheiro(aliquota), Qt::AlignRight);
        caixa(m_x0 + 3 * w, y, w, h, QStringLiteral("VALOR ICMS"), dacteDinheiro(valor), Qt::AlignRight);
        return y + h;
    }

    // linhas is the number of documents the table has room for, not the rows of a column: 8 gives
    // (8 + 1) / 2 = 4 rows, 20 gives 10. The height comes from linhas alone, so a short list
    // leaves blank rows. docs must not be longer than linhas, or entries would land right of the
    // last column.
    double tabelaDocumentos(double y, const QList<const RegistroRelatorio *> &docs, int linhas)
    {
        const int colunas = 2, porColuna = (linhas + colunas - 1) / colunas;
        const double w = m_w / colunas, hl = 3.6, h = 3.5 + porColuna * hl;
        for (int c = 0; c < colunas; ++c) {
            const double x = m_x0 + c * w;
            m_c.rect(QRectF(x, y, w, h), 0.2);
            texto(QRectF(x + 1, y + 0.4, w * 0.2, 3), QStringLiteral("TIPO DOC"), 5);
            texto(QRectF(x + 1 + w * 0.2, y + 0.4, w * 0.5, 3), QStringLiteral("CNPJ/CPF EMITENTE / CHAVE"), 5);
            texto(QRectF(x + 1 + w * 0.7, y + 0.4, w * 0.3 - 2, 3), QStringLiteral("SÉRIE/NRO. DOCUMENTO"), 5);
        }
        // The left column is filled before the right one: with 4 rows, i = 5 goes to column 1, row
        // 1. The 3.5 mm offset clears the headings.
        for (int i = 0; i < docs.size(); ++i) {
            const double x = m_x0 + (i / porColuna) * w, yl = y + 3.5 + (i % porColuna) * hl;
            const RegistroRelatorio &d = *docs[i];
            texto(QRectF(x + 1, yl, w * 0.2, hl), d.valor(QStringLiteral("tpDoc")), 6.5);
            // An electronic document has a key and no series or number: the key takes both columns.
            const QString serie = d.valor(QStringLiteral("SerieNroDoc"));
            texto(QRectF(x + 1 + w * 0.2, yl, serie.isEmpty() ? w * 0.8 - 2 : w * 0.5, hl), d.valor(QStringLiteral("CpfCnpjChave")),
                  serie.isEmpty() ? 6 : 6.5);
            texto(QRectF(x + 1 + w * 0.7, yl, w * 0.3 - 2, hl), serie, 6.5);
        }
        return y + h;
    }

    // The split between first page and continuation is already made in the data: this draws what
    // DocumentosOriginarios holds, and documento() handles the rest from its own detail list.
    double documentosOriginarios(double y)
    {
        y = titulo(y, QStringLiteral("DOCUMENTOS ORIGINÁRIOS"));
        QList<const RegistroRelatorio *> docs;
        const auto fonte = m_r->detalhes.find(QStringLiteral("DocumentosOriginarios"));
        for (const RegistroRelatorio &d : fonte == m_r->detalhes.end() ? m_nenhum : *fonte)
            if (!d.vazio())
                docs << &d;
        return tabelaDocumentos(y, docs, 8);
    }

    double observacoes(double y)
    {
        y = titulo(y, QStringLiteral("OBSERVAÇÕES"));
        QString obs = v(QStringLiteral("compl/xObs"));
        const QString texto1 = m_f->nome(QStringLiteral("ObsCont/xTexto")), campo = m_f->nome(QStringLiteral("ObsCont/@xCampo"));
        // Each taxpayer note is added on a line of its own as "field: text". The line break goes
        // in only when there is text before it, so the box does not open with an empty line when
        // xObs is blank.
        for (const RegistroRelatorio &o : m_r->detalhes.value(QStringLiteral("ObsCont")))
            if (!o.valor(texto1).isEmpty())
                obs += (obs.isEmpty() ? QString() : QStringLiteral("\n")) + o.valor(campo) + QStringLiteral(": ") + o.valor(texto1);
        // The height is fixed per orientation, smaller in landscape where the page is shorter. It
        // does not follow the length of the text.
        const double h = m_paisagem ? 12 : 22;
        m_c.rect(QRectF(m_x0, y, m_w, h), 0.2);
        texto(QRectF(m_x0 + 1, y + 0.8, m_w - 2, h - 1.2), obs, 7, false, Qt::AlignLeft | Qt::AlignTop, true);
        return y + h;
    }

    double modalRodoviario(double y)
    {
        y = titulo(y, QStringLiteral("DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO - CARGA FRACIONADA"));
        // Layouts with modal parts give the road data as a detail; older ones inside the CT-e.
        QString rntrc, previsao, lotacao, ciot;
        // The choice is for all four values at once: when a rodo detail exists, a blank field in
        // it is not filled from the CT-e. The detail is read with m_rodo because its paths come
        // from a different root of the mapping.
        const auto rodo = m_r->detalhes.value(QStringLiteral("rodo"));
        if (!rodo.isEmpty()) {
            rntrc = m_rodo.valor(rodo.first(), QStringLiteral("rodo/RNTRC"));
            previsao = m_rodo.valor(rodo.first(), QStringLiteral("rodo/dPrev"));
            lotacao = m_rodo.valor(rodo.first(), QStringLiteral("rodo/lota"));
            ciot = m_rodo.valor(rodo.first(), QStringLiteral("rodo/CIOT"));
        } else {
            rntrc = v(QStringLiteral("rodo/RNTRC"));
            previsao = v(QStringLiteral("rodo/dPrev"));
            lotacao = v(QStringLiteral("rodo/lota"));
            ciot = v(QStringLiteral("rodo/CIOT"));
        }
        const QDate d = QDate::fromString(previsao, Qt::ISODate);
        const double h = 8, w = m_w / 4;
        caixa(m_x0, y, w, h, QStringLiteral("RNTRC DA EMPRESA"), rntrc);
        // A date that does not parse is shown as received, so an empty one leaves the box blank.
        caixa(m_x0 + w, y, w, h, QStringLiteral("DATA PREVISTA DE ENTREGA"), d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : previsao);
        // Only "1" prints SIM; any other value, an absent one included, prints NÃO.
        caixa(m_x0 + 2 * w, y, w, h, QStringLiteral("LOTAÇÃO"), lotacao == QStringLiteral("1") ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        caixa(m_x0 + 3 * w, y, w, h, QStringLiteral("CIOT"), ciot);
        return y + h;
    }

    const DacteCampos &m_rodo;
    bool m_paisagem;
    // Stands in for an absent detail list. As a member it outlives the loops that take it by
    // reference.
    const QList<RegistroRelatorio> m_nenhum;
    double m_base = 0;
    // Reset by documento() for each record, so the sheet count starts again with every CT-e in the
    // same print.
    int m_folha = 1, m_total = 1;
};

}  // namespace

// Loads the report data and the field mapping, then has the canvas callback draw every CT-e into a
// single page document. A missing mapping is reported before any drawing starts.
cv::print::PageDocument PaginasDoDacte(const PrintSettings &settings, bool paisagem)
{
    const auto dados = LerDadosRelatorio(settings.dadosRelatorio);
    const QString arquivo = Utilitarios().NameValue(settings.parametros, QStringLiteral("MappingFileName"));
    XsdMappingFile mapping(XsdVariant::CTe);
    // isFile() is false for an empty name, a path that does not exist and a directory, so all
    // three give this message instead of a failure while loading.
    if (!QFileInfo(arquivo).isFile())
        throw AssinadorError(QStringLiteral("MappingFile não configurado ou arquivo inexistente."));
    mapping.LoadFromFile(arquivo);
    // One mapping serves two roots: the CT-e itself and the road modal, whose paths are resolved
    // separately by modalRodoviario().
    const DacteCampos campos(mapping, QStringLiteral("cteProc"));
    const DacteCampos rodo(mapping, QStringLiteral("rodo"));

    // With 5 mm margins an A4 page leaves 200 by 287 mm in portrait and 287 by 200 in landscape;
    // the section widths are fractions of that.
    cv::print::PageSetup setup = cv::print::PageSetup::a4(paisagem);
    setup.marginsMm = QMarginsF(5, 5, 5, 5);
    setup.title = QStringLiteral("DACTE");
    // The callback captures these locals by reference, so it is valid only while this function is
    // running.
    return cv::print::drawPages(setup, [&](Canvas &c) {
        DesenhoDacte desenho(c, settings, campos, rodo, paisagem);
        bool primeiro = true;
        for (const RegistroRelatorio &r : dados.value(QStringLiteral("cteProc"))) {
            // Empty records are skipped before primeiro is cleared, so one at the start of the
            // list does not cause a blank first page.
            if (r.vazio())
                continue;
            desenho.documento(r, primeiro);
            primeiro = false;
        }
    });
}

}  // namespace cv::fiscal
