/*
 * Turns a sale into NF-e XML and wraps requests for the tax authority's SOAP services, then reads
 * the answers into plain structs. montaNFe fills the layout datasets and hands its own output to
 * recusaDaChave, so a document whose key does not match its fields never leaves it with XML. The
 * request builders return unsigned text. ClienteSefazNFe signs that text and puts it in an
 * envelope for the address listed for its state. The le... functions find elements by local name
 * at whatever depth they sit, so a SOAP wrapper or prefix makes no difference. The free functions
 * keep no state between calls; certificate settings and server list live in the client object.
 */
#include "fiscaldocs/nfe/envio/EmissaoNFe.h"

#include "fiscaldocs/nfe/base/ExcecoesNFe.h"
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"
#include "fiscaldocs/nfe/rules/ControladorRegrasNFe.h"
#include "platform/os/IniFile.h"
#include "platform/text/NumberFormat.h"
#include "platform/xml/XmlDocument.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace cv::fiscal::nfe {

namespace {

// Money and quantities are written with a decimal point whatever the locale, as the XML number
// format needs: 1234.5 gives "1234.50", and 2 with the mask "0.0000" gives "2.0000".
QString valor(double v, const char *mascara = "0.00") { return text::formatFloat(QString::fromLatin1(mascara), v, text::kPoint); }

// Keeps only the digits, so "12.345-678" becomes "12345678". Text without digits gives an empty
// string, which montaNFe reads as "not given" for the recipient's CEP and state registration.
QString digitos(const QString &texto)
{
    QString out;
    for (const QChar ch : texto)
        if (ch.isDigit())
            out += ch;
    return out;
}

// The authority keeps Brasília time; the offset is written with it.
QString dataHoraDaNFe(const QDateTime &quando)
{
    // The shift is a fixed three hours, matching the literal offset appended below. It can move
    // the date: 01:30 UTC on 1 January is written as 22:30 on 31 December, and dEmi and the access
    // key take their date from this same text.
    const QDateTime brasilia = quando.toUTC().addSecs(-3 * 3600);
    return brasilia.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("-03:00");
}

// Escapes the markup characters of free text. Callers cut to the maximum length first and escape
// afterwards, so an entity such as &amp; is never split and the limit counts the characters the
// user typed.
QString esc(const QString &t) { return t.toHtmlEscaped(); }
QString el(const char *nome, const QString &v) { return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(nome), esc(v)); }

// Sets a dataset field by its layout id. An id the loaded dictionary does not have is passed over
// silently, so a mistyped id shows up only as an absent value, not as an error here.
void por(TfdNFeDataSets &c, const char *id, const QString &v)
{
    if (TfdNFeXMLField *campo = c.Campo(QLatin1String(id)))
        TfdXMLDataSetNFe::DefinirTexto(campo, v);
}

// Returns the first element of that name anywhere in the document, in document order, with
// whitespace collapsed, or an empty string when there is none. Use it only for names whose first
// occurrence is the wanted one; CNPJ, for instance, occurs under both emitter and recipient.
QString primeiro(const xml::Document &d, const char *nome)
{
    return d.evaluateString(QStringLiteral("normalize-space((//*[local-name()='%1'])[1])").arg(QLatin1String(nome)));
}

// Looks at direct children only. Answers repeat names such as cStat and xMotivo at several levels,
// and a deeper search could take a protocol's status for that of the batch. Gives a null node when
// no child matches.
xml::Node noFilho(const xml::Node &n, const char *nome)
{
    for (const xml::Node &f : n.childElements())
        if (f.localName() == QLatin1String(nome))
            return f;
    return {};
}

QString filhoDe(const xml::Node &n, const char *nome)
{
    const xml::Node f = noFilho(n, nome);
    return f.isNull() ? QString() : f.text().simplified();
}

// Text that is not a number becomes -1, which lies outside every code list and range tested below,
// so an empty cStat is neither authorised, denied, cancelled nor rejected.
int codigo(const QString &cStat)
{
    bool ok = false;
    const int n = cStat.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Common start of all the answer readers. Text that does not parse and XML without the expected
// element both come back with lida false and empty fields, not as an exception. The parsed
// document goes out through doc, which must not be null, so that callers can read further fields
// without parsing again.
RespostaDaSefazNFe leRaiz(const QString &retorno, const QString &raiz, xml::Document *doc)
{
    RespostaDaSefazNFe r;
    try {
        *doc = xml::Document::parse(retorno);
    } catch (const xml::XmlError &) {
        return r;
    }
    const xml::Node n = doc->selectOne(QStringLiteral("(//*[local-name()='%1'])[1]").arg(raiz));
    if (n.isNull())
        return r;
    r.lida = true;
    r.cStat = filhoDe(n, "cStat");
    r.xMotivo = filhoDe(n, "xMotivo");
    r.dhRecbto = filhoDe(n, "dhRecbto");
    return r;
}

// One entry for each protNFe that has an infProt; others are skipped. The markup keeps the whole
// protNFe element, the form in which nfeProc wants it.
QList<ProtocoloDaNFe> protocolosDe(const xml::Document &d)
{
    QList<ProtocoloDaNFe> out;
    for (const xml::Node &p : d.select(QStringLiteral("//*[local-name()='protNFe']"))) {
        const xml::Node inf = noFilho(p, "infProt");
        if (inf.isNull())
            continue;
        out << ProtocoloDaNFe{filhoDe(inf, "chNFe"), filhoDe(inf, "cStat"), filhoDe(inf, "xMotivo"), filhoDe(inf, "nProt"),
                              filhoDe(inf, "dhRecbto"), p.markup()};
    }
    return out;
}

}  // namespace

// Errors come back in erro instead of being thrown. The XML is assigned as the last step of the
// try block, so a failure in any rule or field leaves it empty.
NFeMontada montaNFe(const NFeDeSaida &n)
{
    NFeMontada m;
    // Any version text other than "2.00" selects the 3.10 layout here, and this one flag then
    // decides both the schema and which fields are written.
    const bool v310 = n.versao != QLatin1String("2.00");
    const TVersaoEsquema esquema = v310 ? TVersaoEsquema::pl_008f : TVersaoEsquema::pl_006v;
    try {
        TfdNFeDataSets c;
        // Schema, dictionary and rules have to be in place before the first field is set, because
        // por finds fields through the loaded layout and the rules are meant to judge this record.
        c.SetVersaoEsquema(esquema);
        c.SetXMLDicionario(QStringLiteral(":/nfe/Templates/%1/Conversor/NFeDataSets.xml")
                               .arg(PastaDoDicionario(VersaoManualDoEsquema(esquema))));
        LigarRegras(c);
        c.ValidaRegrasNegocio = true;
        c.Incluir();
        double total = 0, baseIcms = 0, icms = 0;
        for (const ItemDaNFe &i : n.itens) {
            // Each line is rounded before it is added, so the totals agree with the printed lines.
            // Two lines of 10.004 print as 10.00 each and total 20.00; adding them unrounded would
            // give 20.008, printed as 20.01.
            total += text::roundMoney(i.total);
            if (i.aliquotaIcms > 0) {
                baseIcms += text::roundMoney(i.total);
                icms += text::roundMoney(i.icms);
            }
        }
        const QString cUF = CodigoUF(n.emitente.uf);
        const QString emissao = dataHoraDaNFe(n.emissao);
        por(c, "versao_A02", v310 ? QStringLiteral("3.10") : QStringLiteral("2.00"));
        por(c, "cUF_B02", cUF);
        por(c, "cNF_B03", n.cNF);
        por(c, "natOp_B04", n.naturezaDaOperacao.left(60));
        por(c, "indPag_B05", QStringLiteral("0"));
        por(c, "mod_B06", QStringLiteral("55"));
        // Going through a number drops leading zeros: series "001" is written as "1". Text that is
        // not a number becomes 0.
        por(c, "serie_B07", QString::number(n.serie.toInt()));
        por(c, "nNF_B08", QString::number(n.numero.toLongLong()));
        if (v310) {
            por(c, "dhEmi_B09", emissao);
            // Compares the two states without regard to case: "sp" and "SP" give 1, SP and RJ give
            // 2.
            por(c, "idDest_B11a", n.destinatario.uf.compare(n.emitente.uf, Qt::CaseInsensitive) == 0 ? QStringLiteral("1")
                                                                                                      : QStringLiteral("2"));
            por(c, "indFinal_B25a", QStringLiteral("0"));
            por(c, "indPres_B25b", QStringLiteral("9"));
        } else {
            // The 2.00 layout takes the date alone, which is the first ten characters of the
            // timestamp already shifted to Brasília time.
            por(c, "dEmi_B09", emissao.left(10));
        }
        por(c, "tpNF_B11", QStringLiteral("1"));
        por(c, "cMunFG_B12", digitos(n.emitente.codigoMunicipio));
        por(c, "tpImp_B21", QStringLiteral("1"));
        por(c, "tpEmis_B22", QStringLiteral("1"));
        por(c, "tpAmb_B24", n.tpAmb);
        por(c, "finNFe_B25", QStringLiteral("1"));
        por(c, "procEmi_B26", QStringLiteral("0"));
        por(c, "verProc_B27", QStringLiteral("Carrovelox 3.0"));
        por(c, "CNPJ_C02", digitos(n.emitente.cnpj));
        por(c, "xNome_C03", n.emitente.nome.left(60));
        por(c, "xLgr_C06", n.emitente.logradouro.left(60));
        por(c, "nro_C07", n.emitente.numero.isEmpty() ? QStringLiteral("S/N") : n.emitente.numero.left(60));
        por(c, "xBairro_C09", n.emitente.bairro.left(60));
        por(c, "cMun_C10", digitos(n.emitente.codigoMunicipio));
        por(c, "xMun_C11", n.emitente.municipio.left(60));
        por(c, "UF_C12", n.emitente.uf.toUpper());
        por(c, "CEP_C13", digitos(n.emitente.cep));
        por(c, "cPais_C14", QStringLiteral("1058"));
        por(c, "xPais_C15", QStringLiteral("BRASIL"));
        por(c, "IE_C17", digitos(n.emitente.inscricao));
        por(c, "CRT_C21", n.crt);
        por(c, "CNPJ_E02", digitos(n.destinatario.cnpj));
        // homologation asks this name of every recipient
        por(c, "xNome_E04", n.tpAmb == QLatin1String("2") ? QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                                                          : n.destinatario.nome.left(60));
        por(c, "xLgr_E06", n.destinatario.logradouro.left(60));
        por(c, "nro_E07", n.destinatario.numero.isEmpty() ? QStringLiteral("S/N") : n.destinatario.numero.left(60));
        por(c, "xBairro_E09", n.destinatario.bairro.left(60));
        por(c, "cMun_E10", digitos(n.destinatario.codigoMunicipio));
        por(c, "xMun_E11", n.destinatario.municipio.left(60));
        por(c, "UF_E12", n.destinatario.uf.toUpper());
        if (!digitos(n.destinatario.cep).isEmpty())
            por(c, "CEP_E13", digitos(n.destinatario.cep));
        por(c, "cPais_E14", QStringLiteral("1058"));
        por(c, "xPais_E15", QStringLiteral("BRASIL"));
        // Only digits count as a registration, so a stored "ISENTO" is treated like an empty one.
        // In 3.10 that gives indIEDest 9 and no IE element; in 2.00 the word ISENTO itself is
        // written.
        const QString ieDestinatario = digitos(n.destinatario.inscricao);
        if (v310) {
            por(c, "indIEDest_E16a", ieDestinatario.isEmpty() ? QStringLiteral("9") : QStringLiteral("1"));
            if (!ieDestinatario.isEmpty())
                por(c, "IE_E17", ieDestinatario);
        } else {
            por(c, "IE_E17", ieDestinatario.isEmpty() ? QStringLiteral("ISENTO") : ieDestinatario);
        }
        int numeroDoItem = 0;
        for (const ItemDaNFe &i : n.itens) {
            // IncluirItem and SalvarItem enclose the fields of one item; everything set between
            // them belongs to that line. Numbering starts at 1 and follows the order of the list.
            c.IncluirItem();
            por(c, "nItem_H02", QString::number(++numeroDoItem));
            por(c, "cProd_I02", i.codigo.left(60));
            por(c, "cEAN_I03", QString());
            por(c, "xProd_I04", i.descricao.left(120));
            por(c, "NCM_I05", i.ncm);
            por(c, "CFOP_I08", digitos(i.cfop));
            por(c, "uCom_I09", i.unidade.left(6));
            por(c, "qCom_I10", valor(i.quantidade, "0.0000"));
            por(c, "vUnCom_I10a", valor(i.valorUnitario, "0.00"));
            por(c, "vProd_I11", valor(i.total));
            por(c, "uTrib_I13", i.unidade.left(6));
            por(c, "qTrib_I14", valor(i.quantidade, "0.0000"));
            por(c, "vUnTrib_I14a", valor(i.valorUnitario, "0.00"));
            por(c, "indTot_I17b", QStringLiteral("1"));
            por(c, "orig_N11", QStringLiteral("0"));
            // This must stay the same test as in the summing loop above. Only lines with a rate
            // add to the ICMS base and value, so a difference between the two would make the
            // totals disagree with the items.
            if (i.aliquotaIcms > 0) {
                por(c, "CST_N12", QStringLiteral("00"));
                por(c, "modBC_N13", QStringLiteral("3"));
                por(c, "vBC_N15", valor(i.total));
                por(c, "pICMS_N16", valor(i.aliquotaIcms));
                por(c, "vICMS_N17", valor(i.icms));
            } else {
                por(c, "CST_N12", QStringLiteral("41"));
            }
            // the carrier's goods leave without PIS/COFINS of their own (not taxed)
            por(c, "CST_Q06", QStringLiteral("07"));
            por(c, "CST_S06", QStringLiteral("07"));
            c.SalvarItem();
        }
        por(c, "vBC_W03", valor(baseIcms));
        por(c, "vICMS_W04", valor(icms));
        if (v310)
            por(c, "vICMSDeson_W04a", valor(0));
        // Freight, insurance, discount and the other taxes are written as zero, which is why the
        // invoice total below equals the products total. Giving one of them a value means changing
        // vNF_W16 as well.
        for (const char *zero : {"vBCST_W05", "vST_W06", "vFrete_W08", "vSeg_W09", "vDesc_W10", "vII_W11", "vIPI_W12", "vPIS_W13",
                                 "vCOFINS_W14", "vOutro_W15"})
            por(c, zero, valor(0));
        por(c, "vProd_W07", valor(total));
        por(c, "vNF_W16", valor(total));
        por(c, "modFrete_X02", n.modFrete);
        if (!n.informacoes.trimmed().isEmpty())
            por(c, "infCpl_Z03", n.informacoes.trimmed().left(5000));
        c.Salvar();
        // The record just saved is the last of the lot; the NFe root and its namespace are added
        // around it here.
        m.xml = QStringLiteral("<NFe xmlns=\"%1\">%2</NFe>").arg(kNamespaceNFe, c.LoteNFe().last());
    } catch (const EfdException &e) {
        // Rule messages may span several lines; the breaks become spaces so that the error reads
        // as one line.
        m.erro = e.message().replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed();
        return m;
    } catch (const std::exception &e) {
        m.erro = QString::fromUtf8(e.what());
        return m;
    }
    // Checked on the finished text, not on the input struct, so it proves what will really be
    // signed. On a refusal the XML is cleared, but chave keeps the computed key.
    m.chave = chaveDosCampos(m.xml);
    if (const QString recusa = recusaDaChave(m.xml); !recusa.isEmpty()) {
        m.erro = recusa;
        m.xml.clear();
    }
    return m;
}

// Reads only the component fields and ignores both the Id attribute and cDV, so recusaDaChave can
// compare those against an independent result. Exceptions, including XML that does not parse, end
// in an empty string.
QString chaveDosCampos(const QString &xmlDaNFe)
{
    try {
        const xml::Document d = xml::Document::parse(xmlDaNFe);
        // A 3.10 document has dhEmi and a 2.00 one dEmi. Both begin with yyyy-MM-dd, so the first
        // ten characters serve either layout, and anything shorter yields no key.
        QString data = primeiro(d, "dhEmi");
        if (data.isEmpty())
            data = primeiro(d, "dEmi");
        const xml::Node emitente = d.selectOne(QStringLiteral("//*[local-name()='emit']"));
        if (emitente.isNull() || data.size() < 10)
            return {};
        // The CNPJ is read as a direct child of emit so that the recipient's can never be taken by
        // mistake.
        return GeraChaveNFe(data.left(10), primeiro(d, "cUF"), filhoDe(emitente, "CNPJ"), primeiro(d, "mod"), primeiro(d, "serie"),
                            primeiro(d, "nNF"), primeiro(d, "tpEmis"), primeiro(d, "cNF"));
    } catch (const std::exception &) {
        return {};
    }
}

// An empty result means the key is accepted. XML that does not parse already fails the
// 44-character test, since chaveDosCampos then returns nothing.
QString recusaDaChave(const QString &xmlDaNFe)
{
    const QString chave = chaveDosCampos(xmlDaNFe);
    if (chave.size() != 44)
        return QString::fromUtf8("Chave de acesso não pode ser calculada com os campos da NF-e.");
    try {
        const xml::Document d = xml::Document::parse(xmlDaNFe);
        const QString id = d.evaluateString(QStringLiteral("string((//*[local-name()='infNFe'])[1]/@Id)"));
        if (id != QStringLiteral("NFe") + chave)
            return QString::fromUtf8("Chave de acesso %1 difere da calculada com os campos da NF-e (%2).").arg(id.mid(3), chave);
        if (primeiro(d, "cDV") != chave.right(1))
            return QString::fromUtf8("Dígito verificador da chave de acesso difere do campo cDV.");
    } catch (const xml::XmlError &e) {
        return e.reason();
    }
    return {};
}

// Joins the signed documents as text without parsing them, since writing them out anew could alter
// the signed content. The caller has to keep the list within MaximoDoLoteNFe.
QString loteDeNFe(const QStringList &assinadas, const QString &versao, const QString &idLote)
{
    QString corpo;
    for (QString nfe : assinadas) {
        // An XML declaration may stand only at the very start of a document, so each NF-e loses
        // its own before being placed inside the batch.
        if (nfe.startsWith(QLatin1String("<?xml")))
            nfe = nfe.mid(nfe.indexOf(QLatin1String("?>")) + 2);
        corpo += nfe.trimmed();
    }
    // The element exists only in the 3.10 batch. With 0 the batch is answered by a receipt number,
    // which leRetornoDoLote reads and pedidoDoRecibo later asks about.
    const QString sincrono = versao == QLatin1String("3.10") ? QStringLiteral("<indSinc>0</indSinc>") : QString();
    // Only the last 15 characters of idLote are kept, so "20160102030405678" is sent as
    // "160102030405678". Keep the part that varies at the end of the number.
    return QStringLiteral("<enviNFe xmlns=\"%1\" versao=\"%2\"><idLote>%3</idLote>%4%5</enviNFe>")
        .arg(kNamespaceNFe, versao, idLote.right(15), sincrono, corpo);
}

DefinicaoDoServico definicaoDoServico(ServicoNFe servico, const QString &versao)
{
    const bool v310 = versao == QLatin1String("3.10");
    // Derives the four values from three names. For 3.10 authorisation the namespace ends in
    // /wsdl/NfeAutorizacao, the action adds /nfeAutorizacaoLote and the result element is
    // nfeAutorizacaoLoteResult. The list key is a separate argument because it can differ from the
    // service name, as it does for voiding and events.
    auto def = [](const char *ini, const char *nome, const char *operacao) {
        const QString ns = kNamespaceNFe + QStringLiteral("/wsdl/") + QLatin1String(nome);
        return DefinicaoDoServico{QLatin1String(ini), ns, ns + u'/' + QLatin1String(operacao), QLatin1String(operacao) + QStringLiteral("Result")};
    };
    switch (servico) {
    case ServicoNFe::Autorizacao:
        return v310 ? def("NfeAutorizacao", "NfeAutorizacao", "nfeAutorizacaoLote") : def("NfeRecepcao2", "NfeRecepcao2", "nfeRecepcaoLote2");
    case ServicoNFe::RetAutorizacao:
        return v310 ? def("NfeRetAutorizacao", "NfeRetAutorizacao", "nfeRetAutorizacaoLote")
                    : def("NfeRetRecepcao2", "NfeRetRecepcao2", "nfeRetRecepcao2");
    case ServicoNFe::ConsultaProtocolo:
        return v310 ? def("NfeConsultaProtocolo", "NfeConsultaProtocolo", "nfeConsultaNF") : def("NfeConsulta2", "NfeConsulta2", "nfeConsultaNF2");
    // Voiding and events use one service for both layouts, so the version plays no part in these
    // two cases.
    case ServicoNFe::Inutilizacao:
        return def("NfeInutilizacao", "NfeInutilizacao2", "nfeInutilizacaoNF2");
    case ServicoNFe::RecepcaoEvento:
        return def("RecepcaoEvento3", "RecepcaoEvento", "nfeRecepcaoEvento");
    }
    return {};
}

QString envelopeNFe(ServicoNFe servico, const QString &corpo, const QString &versao, const QString &cUF)
{
    const DefinicaoDoServico d = definicaoDoServico(servico, versao);
    QString documento = corpo;
    if (documento.startsWith(QLatin1String("<?xml")))
        documento = documento.mid(documento.indexOf(QLatin1String("?>")) + 2);
    // Events have their own layout version, 1.00, whatever the version of the NF-e they refer to.
    const QString versaoDados = servico == ServicoNFe::RecepcaoEvento ? QStringLiteral("1.00") : versao;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                          "<soap12:Header><nfeCabecMsg xmlns=\"%1\"><cUF>%2</cUF><versaoDados>%3</versaoDados></nfeCabecMsg></soap12:Header>"
                          "<soap12:Body><nfeDadosMsg xmlns=\"%1\">%4</nfeDadosMsg></soap12:Body></soap12:Envelope>")
        .arg(d.namespaceWsdl, cUF, versaoDados, documento.trimmed());
}

QString pedidoDoRecibo(const QString &recibo, const QString &versao, const QString &tpAmb)
{
    return QStringLiteral("<consReciNFe xmlns=\"%1\" versao=\"%2\"><tpAmb>%3</tpAmb><nRec>%4</nRec></consReciNFe>")
        .arg(kNamespaceNFe, versao, tpAmb, esc(digitos(recibo)));
}

QString pedidoDeSituacao(const QString &chave, const QString &versao, const QString &tpAmb)
{
    // The situation query has its own layout number: a branch on 2.00 asks with 2.01, while 3.10
    // uses the same number for both.
    const QString v = versao == QLatin1String("3.10") ? versao : QStringLiteral("2.01");
    return QStringLiteral("<consSitNFe xmlns=\"%1\" versao=\"%2\"><tpAmb>%3</tpAmb><xServ>CONSULTAR</xServ><chNFe>%4</chNFe></consSitNFe>")
        .arg(kNamespaceNFe, v, tpAmb, digitos(chave));
}

// The Id is made of fixed-width parts. State 35, year 2016, series 1 and numbers 10 to 12 give
// "ID", "35", "16", the CNPJ, "55", "001", "000000010" and "000000012". The XML fields carry
// series and numbers without the padding.
QString pedidoDeInutilizacao(const QString &versao, const QString &tpAmb, const QString &cUF, int ano, const QString &cnpj,
                             const QString &serie, qint64 inicio, qint64 fim, const QString &justificativa, QString *id)
{
    const QString aa = QStringLiteral("%1").arg(ano % 100, 2, 10, QLatin1Char('0'));
    const QString s = QString::number(serie.toInt());
    const QString ident = QStringLiteral("ID%1%2%3%4%5%6%7")
                              .arg(cUF, aa, digitos(cnpj), QStringLiteral("55"))
                              .arg(serie.toInt(), 3, 10, QLatin1Char('0'))
                              .arg(inicio, 9, 10, QLatin1Char('0'))
                              .arg(fim, 9, 10, QLatin1Char('0'));
    // The Id is handed back for the signing step; pass null when it is not needed.
    if (id)
        *id = ident;
    // The first call fills places 1 to 8 and the later ones the lowest place left. The
    // justification goes in last, so a "%1" typed by the user is not taken for a placeholder.
    return QStringLiteral("<inutNFe xmlns=\"%1\" versao=\"%2\"><infInut Id=\"%3\"><tpAmb>%4</tpAmb><xServ>INUTILIZAR</xServ>"
                          "<cUF>%5</cUF><ano>%6</ano><CNPJ>%7</CNPJ><mod>55</mod><serie>%8</serie><nNFIni>%9</nNFIni>"
                          "<nNFFin>%10</nNFFin><xJust>%11</xJust></infInut></inutNFe>")
        .arg(kNamespaceNFe, versao, ident, tpAmb, cUF, aa, digitos(cnpj), s)
        .arg(inicio)
        .arg(fim)
        .arg(esc(justificativa.simplified().left(255)));
}

// protocoloOuCorrecao has two roles: the protocol number for 110111 and the correction text for
// any other type, in which case justificativa is ignored. The key must come as bare digits,
// because it goes unchanged into the Id and chNFe.
QString eventoNFe(const QString &tipo, const QString &chave, const QString &cnpj, const QString &tpAmb, const QDateTime &quando,
                  int sequencia, const QString &protocoloOuCorrecao, const QString &justificativa, QString *id)
{
    // Type, key and a two-digit sequence: the first cancellation of a key gives "ID110111", the
    // key and "01". A further event of the same type on the same key needs the next sequence, or
    // its Id repeats.
    const QString ident = QStringLiteral("ID%1%2%3").arg(tipo, chave).arg(sequencia, 2, 10, QLatin1Char('0'));
    if (id)
        *id = ident;
    QString detalhe;
    if (tipo == QLatin1String("110111"))
        detalhe = QStringLiteral("<descEvento>Cancelamento</descEvento>") + el("nProt", protocoloOuCorrecao) +
                  el("xJust", justificativa.simplified().left(255));
    else
        detalhe = QStringLiteral("<descEvento>Carta de Correcao</descEvento>") + el("xCorrecao", protocoloOuCorrecao.simplified().left(1000)) +
                  QStringLiteral("<xCondUso>A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de "
                                 "dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento "
                                 "fiscal, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto "
                                 "tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da "
                                 "prestacao; II - a correcao de dados cadastrais que implique mudanca do remetente ou do destinatario; "
                                 "III - a data de emissao ou de saida.</xCondUso>");
    // cOrgao is the state code, which is the first two digits of the access key. The detail is
    // filled in last because it contains user text that may hold a percent sign and a digit.
    return QStringLiteral("<evento xmlns=\"%1\" versao=\"1.00\"><infEvento Id=\"%2\"><cOrgao>%3</cOrgao><tpAmb>%4</tpAmb>"
                          "<CNPJ>%5</CNPJ><chNFe>%6</chNFe><dhEvento>%7</dhEvento><tpEvento>%8</tpEvento><nSeqEvento>%9</nSeqEvento>"
                          "<verEvento>1.00</verEvento><detEvento versao=\"1.00\">%10</detEvento></infEvento></evento>")
        .arg(kNamespaceNFe, ident, chave.left(2), tpAmb, digitos(cnpj), chave, dataHoraDaNFe(quando), tipo)
        .arg(sequencia)
        .arg(detalhe);
}

// Carries exactly one event, which matches leRetornoDoEvento reading only the first retEvento of
// the answer.
QString loteDeEventos(const QString &eventoAssinado, const QString &idLote)
{
    QString evento = eventoAssinado;
    if (evento.startsWith(QLatin1String("<?xml")))
        evento = evento.mid(evento.indexOf(QLatin1String("?>")) + 2);
    return QStringLiteral("<envEvento xmlns=\"%1\" versao=\"1.00\"><idLote>%2</idLote>%3</envEvento>")
        .arg(kNamespaceNFe, idLote.right(15), evento.trimmed());
}

namespace {
// Takes off a leading XML declaration so that the text can be nested under a new root; the content
// between the outer spaces stays as it was signed.
QString semDeclaracao(QString x)
{
    if (x.startsWith(QLatin1String("<?xml")))
        x = x.mid(x.indexOf(QLatin1String("?>")) + 2);
    return x.trimmed();
}
}  // namespace

QString nfeProc(const QString &nfeAssinada, const QString &protNFe, const QString &versao)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"%1\" versao=\"%2\">%3%4</nfeProc>")
        .arg(kNamespaceNFe, versao, semDeclaracao(nfeAssinada), semDeclaracao(protNFe));
}

QString procEventoNFe(const QString &eventoAssinado, const QString &retEvento)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe xmlns=\"%1\" versao=\"1.00\">%2%3</procEventoNFe>")
        .arg(kNamespaceNFe, semDeclaracao(eventoAssinado), semDeclaracao(retEvento));
}

RespostaDaSefazNFe leRetornoDoLote(const QString &retorno)
{
    xml::Document d;
    RespostaDaSefazNFe r = leRaiz(retorno, QStringLiteral("retEnviNFe"), &d);
    if (r.lida)
        r.nRec = primeiro(d, "nRec");
    return r;
}

// The top-level cStat speaks for the batch; the fate of each NF-e is in protocolos, to be matched
// by its key.
RespostaDaSefazNFe leRetornoDoRecibo(const QString &retorno)
{
    xml::Document d;
    RespostaDaSefazNFe r = leRaiz(retorno, QStringLiteral("retConsReciNFe"), &d);
    if (r.lida) {
        r.nRec = primeiro(d, "nRec");
        r.protocolos = protocolosDe(d);
    }
    return r;
}

// nProt is that of the first protocol in the answer and stays empty when there is none, for
// example when the authority does not know the key.
RespostaDaSefazNFe leSituacao(const QString &retorno)
{
    xml::Document d;
    RespostaDaSefazNFe r = leRaiz(retorno, QStringLiteral("retConsSitNFe"), &d);
    if (r.lida) {
        r.chave = primeiro(d, "chNFe");
        r.protocolos = protocolosDe(d);
        if (!r.protocolos.isEmpty())
            r.nProt = r.protocolos.first().nProt;
    }
    return r;
}

// The answer has two levels of status. Once a retEvento is present, its own cStat replaces that of
// the batch, because an accepted batch may still hold a refused event. Its registration time goes
// into dhRecbto, and markup is the element procEventoNFe needs.
RespostaDaSefazNFe leRetornoDoEvento(const QString &retorno)
{
    xml::Document d;
    RespostaDaSefazNFe lote = leRaiz(retorno, QStringLiteral("retEnvEvento"), &d);
    if (!lote.lida)
        return lote;
    const xml::Node ret = d.selectOne(QStringLiteral("(//*[local-name()='retEvento'])[1]"));
    if (ret.isNull())
        return lote;   // the batch's own rejection
    const xml::Node inf = noFilho(ret, "infEvento");
    RespostaDaSefazNFe r;
    r.lida = true;
    r.cStat = filhoDe(inf, "cStat");
    r.xMotivo = filhoDe(inf, "xMotivo");
    r.nProt = filhoDe(inf, "nProt");
    r.chave = filhoDe(inf, "chNFe");
    r.dhRecbto = filhoDe(inf, "dhRegEvento");
    r.markup = ret.markup();
    return r;
}

RespostaDaSefazNFe leInutilizacao(const QString &retorno)
{
    xml::Document d;
    // Status and reason of a voiding answer sit inside infInut, so that is the element read as the
    // root. The markup kept is the whole retInutNFe around it, or empty when that element is
    // absent.
    RespostaDaSefazNFe r = leRaiz(retorno, QStringLiteral("infInut"), &d);
    if (r.lida) {
        r.nProt = primeiro(d, "nProt");
        const xml::Node ret = d.selectOne(QStringLiteral("(//*[local-name()='retInutNFe'])[1]"));
        r.markup = ret.isNull() ? QString() : ret.markup();
    }
    return r;
}

bool ehAutorizada(const QString &cStat) { return codigo(cStat) == 100; }
bool ehDenegada(const QString &cStat)
{
    const int c = codigo(cStat);
    return c == 110 || c == 301 || c == 302;
}
// Meant for the answer to a cancellation or a situation query. Code 135 is also given to other
// registered events, such as a correction letter, so the caller must know what was asked.
bool ehCancelada(const QString &cStat)
{
    const int c = codigo(cStat);
    return c == 101 || c == 135 || c == 155;
}
// 204 is a rejection, while 301 and 302 are not, being denials. Codes below 200 outside the other
// lists, such as 105, satisfy none of the four tests, so callers need a branch for "none of
// these".
bool ehRejeicao(const QString &cStat)
{
    const int c = codigo(cStat);
    return c >= 200 && !ehDenegada(cStat);
}

// The state is trimmed and put in capitals because it names the section looked up in the server
// list. The certificate is only configured here; nothing is signed or sent yet.
ClienteSefazNFe::ClienteSefazNFe(const QString &arquivoCertificado, const QString &pin, const QString &arquivoServidores,
                                 const QString &uf)
    : m_servidores(std::make_unique<os::IniFile>(arquivoServidores)), m_uf(uf.trimmed().toUpper()), m_cUF(CodigoUF(uf))
{
    m_assinador.TipoCertificado = TCertificadoKind::ckFile;
    m_assinador.NomeCertificado = arquivoCertificado;
    m_assinador.PinCode = pin;
    m_assinador.TimeOut = 60;
}

// Defined here because the header only forward-declares IniFile, and unique_ptr needs the complete
// type to destroy it.
ClienteSefazNFe::~ClienteSefazNFe() = default;

QString ClienteSefazNFe::assinar(const QString &xml, const QString &id, const QString &elemento)
{
    return m_assinador.Assinar(xml, id, elemento);
}

// Throws EfdNFeAddressException before any contact when the state has no address for the service
// or the address is not https. The version must be the one the body was built for, as it selects
// both service and header.
QString ClienteSefazNFe::enviar(ServicoNFe servico, const QString &corpo, const QString &versao)
{
    const DefinicaoDoServico d = definicaoDoServico(servico, versao);
    // Events are looked up first under RecepcaoEvento3 and, if that is blank, under
    // nfeRecepcaoEvento; the other services have a single key.
    QString url = m_servidores->readString(m_uf, d.chaveNoIni).trimmed();
    if (url.isEmpty() && servico == ServicoNFe::RecepcaoEvento)
        url = m_servidores->readString(m_uf, QStringLiteral("nfeRecepcaoEvento")).trimmed();
    // only an address the server's list holds, and only over TLS
    if (url.isEmpty())
        throw EfdNFeAddressException(QString::fromUtf8("Endereço do serviço %1 não cadastrado para a UF %2.").arg(d.chaveNoIni, m_uf));
    if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw EfdNFeAddressException(QString::fromUtf8("Endereço do serviço %1 da UF %2 não é seguro (https).").arg(d.chaveNoIni, m_uf));
    // The envelope derives its namespace from the same service and version as the action and
    // result name passed beside it, so the three always belong together.
    return m_assinador.EnviarSoap(url, envelopeNFe(servico, corpo, versao, m_cUF), d.acao, d.resultado, d.namespaceWsdl);
}

}  // namespace cv::fiscal::nfe
