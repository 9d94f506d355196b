/*
 * Writes an NF-e of layout 3.10 by joining strings, from the values of one DadosDaNFe. The steps
 * run in order: montaNFe builds the NFe element, assinaNFe signs it, and nfeProc joins the signed
 * text to the protocol. The key ties them together: montaNFe derives it with chaveDaNFe, and the
 * caller must pass assinaNFe the key of the same values, or the signature would look for an Id the
 * XML does not have. Nothing is kept between calls.
 */
#include "nfe/MontagemDaNFe.h"

#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"
#include "fiscaldocs/nfe/envio/EmissaoNFe.h"
#include "platform/text/NumberFormat.h"

namespace cv::nfe {

namespace {

// Two decimals with a point as XML numbers need, whatever separator the clerk's system uses:
// 1234.5 gives 1234.50.
QString valor(double v) { return text::formatFloat(u"0.00", v, text::kPoint); }
// Three decimals for the weights: 12.5 gives 12.500.
QString valor3(double v) { return text::formatFloat(u"0.000", v, text::kPoint); }

// An ampersand or angle bracket in a name or product would otherwise break the markup.
QString escapa(const QString &s) { return s.toHtmlEscaped(); }

// Empty content gives no element at all, so optional data such as xCpl or fone simply drops out.
// Both values go into a single arg call, so a percent sign followed by a digit inside the content
// is not taken for a placeholder.
QString elemento(const char *nome, const QString &conteudo)
{
    return conteudo.isEmpty() ? QString() : QStringLiteral("<%1>%2</%1>").arg(QLatin1String(nome), escapa(conteudo));
}

// The length alone tells the two apart: 11 digits are a CPF, any other length goes out as CNPJ, so
// the number must come without punctuation. An empty number writes neither element.
QString documento(const ParteDaNFe &p)
{
    return p.cnpj.size() == 11 ? elemento("CPF", p.cnpj) : elemento("CNPJ", p.cnpj);
}

// The schema defines the address as a sequence, so the order of the elements matters. The country
// is fixed, so only Brazilian addresses can be written.
QString endereco(const char *nome, const ParteDaNFe &p)
{
    return QStringLiteral("<%1>").arg(QLatin1String(nome)) + elemento("xLgr", p.logradouro) + elemento("nro", p.numero)
           + elemento("xCpl", p.complemento) + elemento("xBairro", p.bairro) + elemento("cMun", p.codigoMunicipio)
           + elemento("xMun", p.municipio) + elemento("UF", p.uf) + elemento("CEP", p.cep)
           + QStringLiteral("<cPais>1058</cPais><xPais>BRASIL</xPais>") + elemento("fone", p.fone)
           + QStringLiteral("</%1>").arg(QLatin1String(nome));
}

}  // namespace

// The fields must be the ones montaNFe writes into ide and emit, since a reader compares the key
// with them. The issuer's number is filled with zeros to 14 places, so an 11-digit CPF gets three
// in front.
QString chaveDaNFe(const DadosDaNFe &d)
{
    return fiscal::nfe::GeraChaveNFe(d.emissao.date().toString(QStringLiteral("yyyy-MM-dd")),
                                     fiscal::nfe::CodigoUF(d.emitente.uf), d.emitente.cnpj.rightJustified(14, QLatin1Char('0')),
                                     QStringLiteral("55"), d.serie, d.numero, QStringLiteral("1"), d.codigo);
}

QString montaNFe(const DadosDaNFe &d)
{
    const QString chave = chaveDaNFe(d);
    // Rounded once and used both in the item and in the total, so the two agree: 1234.56 gives
    // 148.1472, written as 148.15.
    const double icms = text::roundMoney(d.valor * 0.12);
    // The two states decide idDest and CFOP together: SP to SP gives 1 and 5102, SP to RJ gives 2
    // and 6102.
    const QString interna = d.emitente.uf == d.destinatario.uf ? QStringLiteral("1") : QStringLiteral("2");
    const QString cfop = interna == QLatin1String("1") ? QStringLiteral("5102") : QStringLiteral("6102");
    // The offset is appended as text and no time is converted, so d.emissao must already hold the
    // clock time of that offset.
    const QString emissao = d.emissao.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("-03:00");
    QString x = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" versao=\"3.10\"><ide>").arg(chave);
    // cDV repeats the last digit of the key, and cNF, serie and nNF come from the same values the
    // key was built from.
    x += elemento("cUF", fiscal::nfe::CodigoUF(d.emitente.uf)) + elemento("cNF", d.codigo) + elemento("natOp", QStringLiteral("VENDA"))
         + QStringLiteral("<indPag>0</indPag><mod>55</mod>") + elemento("serie", d.serie) + elemento("nNF", d.numero)
         + elemento("dhEmi", emissao) + QStringLiteral("<tpNF>1</tpNF>") + elemento("idDest", interna)
         + elemento("cMunFG", d.emitente.codigoMunicipio) + QStringLiteral("<tpImp>1</tpImp><tpEmis>1</tpEmis>")
         + elemento("cDV", chave.right(1)) + elemento("tpAmb", d.tpAmb)
         + QStringLiteral("<finNFe>1</finNFe><indFinal>0</indFinal><indPres>9</indPres><procEmi>0</procEmi>"
                          "<verProc>EMBARCADOR 1.0</verProc></ide>");
    x += QStringLiteral("<emit>") + documento(d.emitente) + elemento("xNome", d.emitente.nome) + elemento("xFant", d.emitente.fantasia)
         + endereco("enderEmit", d.emitente) + elemento("IE", d.emitente.ie) + QStringLiteral("<CRT>3</CRT></emit>");
    // homologation asks this name of every recipient
    const QString nomeDoDestinatario =
        d.tpAmb == QLatin1String("2") ? QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL") : d.destinatario.nome;
    // A recipient without a state registration is declared with indIEDest 9 and no IE; one that
    // has it gets 1 followed by its IE.
    x += QStringLiteral("<dest>") + documento(d.destinatario) + elemento("xNome", nomeDoDestinatario)
         + endereco("enderDest", d.destinatario)
         + (d.destinatario.ie.isEmpty() ? QStringLiteral("<indIEDest>9</indIEDest>")
                                        : QStringLiteral("<indIEDest>1</indIEDest>") + elemento("IE", d.destinatario.ie))
         + QStringLiteral("</dest>");
    // The quantity is one unit, so the unit price, the product total and the ICMS base are all
    // d.valor.
    x += QStringLiteral("<det nItem=\"1\"><prod><cProd>001</cProd><cEAN/>") + elemento("xProd", d.produto)
         + QStringLiteral("<NCM>87089990</NCM>") + elemento("CFOP", cfop) + QStringLiteral("<uCom>UN</uCom>")
         + elemento("qCom", QStringLiteral("1.0000")) + elemento("vUnCom", valor(d.valor)) + elemento("vProd", valor(d.valor))
         + QStringLiteral("<cEANTrib/><uTrib>UN</uTrib><qTrib>1.0000</qTrib>") + elemento("vUnTrib", valor(d.valor))
         + QStringLiteral("<indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>")
         + elemento("vBC", valor(d.valor)) + QStringLiteral("<pICMS>12.00</pICMS>") + elemento("vICMS", valor(icms))
         + QStringLiteral("</ICMS00></ICMS><PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>"
                          "</imposto></det>");
    // Freight, insurance, discount and the other charges are zero, so vNF equals vProd.
    x += QStringLiteral("<total><ICMSTot>") + elemento("vBC", valor(d.valor)) + elemento("vICMS", valor(icms))
         + QStringLiteral("<vICMSDeson>0.00</vICMSDeson><vBCST>0.00</vBCST><vST>0.00</vST>") + elemento("vProd", valor(d.valor))
         + QStringLiteral("<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
                          "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro>")
         + elemento("vNF", valor(d.valor)) + QStringLiteral("</ICMSTot></total>");
    // The same weight is written as net and as gross.
    x += QStringLiteral("<transp>") + elemento("modFrete", d.modFrete) + QStringLiteral("<vol>")
         + elemento("qVol", text::formatFloat(u"0", d.volumes, text::kPoint)) + QStringLiteral("<esp>CAIXA</esp>") + elemento("pesoL", valor3(d.peso))
         + elemento("pesoB", valor3(d.peso)) + QStringLiteral("</vol></transp>");
    return x + QStringLiteral("</infNFe></NFe>");
}

QString assinaNFe(const QString &nfe, const QString &chave, const QString &pfx, const QString &senha)
{
    fiscal::Assinador assinador;
    assinador.signerSettings().nomeCertificado = pfx;
    assinador.signerSettings().pin = senha;
    assinador.signerSettings().elementoAssinar = QStringLiteral("infNFe");
    // The reference must equal the Id that montaNFe gave infNFe, prefix included.
    QString assinada = assinador.Sign(nfe, QStringLiteral("NFe") + chave);
    // An XML declaration may only open a document, and this text is later placed inside nfeProc,
    // so it is cut off here.
    if (assinada.startsWith(QLatin1String("<?xml")))
        assinada = assinada.mid(assinada.indexOf(QLatin1String("?>")) + 2).trimmed();
    return assinada;
}

QString nfeProc(const QString &nfeAssinada, const QString &protNFe)
{
    return fiscal::nfe::nfeProc(nfeAssinada, protNFe.trimmed(), QStringLiteral("3.10"));
}

}  // namespace cv::nfe
