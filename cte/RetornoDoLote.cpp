/*
 * Takes SEFAZ's answer to a CT-e batch from XML text to the datasets behind the screen. The answer
 * is first parsed into plain structs, then written into the batch list, and the list's rows are
 * then carried back to the bills grid; the flag saying whether protocols were found travels from
 * the second step to the third and decides how many columns are copied. The datasets are walked by
 * moving their own cursors, so a caller must expect the current row to change except where it is
 * put back. Columns are looked up by name, and one a dataset lacks is passed over without an
 * error.
 */
#include "cte/RetornoDoLote.h"

#include "platform/data/ClientDataSet.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cv::cte {

namespace {

// XPath 1.0 matches an unprefixed name only to elements in no namespace, so the queries need the
// prefix "c" bound to the CT-e namespace, whatever prefix the answer itself uses.
const xml::Namespaces &espacosDoRetorno()
{
    static const xml::Namespaces ns{{QStringLiteral("c"), QStringLiteral("http://www.portalfiscal.inf.br/cte")}};
    return ns;
}

// Looks at direct children alone, so a cStat deeper in the tree is not picked up; the first match
// wins and a missing child gives an empty string. The namespace compared is the first entry of
// espacosDoRetorno(), so the CT-e one must stay first there.
QString filhoDoRetorno(const xml::Node &no, const char *nome)
{
    for (const xml::Node &f : no.childElements())
        if (f.localName() == QLatin1String(nome) && f.namespaceUri() == espacosDoRetorno().first().second)
            return f.text().trimmed();
    return {};
}

// The caller must already have the row in edit or insert state.
void escreveNoRetorno(data::ClientDataSet &ds, const char *nome, const QString &valor)
{
    if (data::Field *f = ds.findField(QLatin1String(nome)))
        f->setAsString(valor);
}

QString campoDoRetorno(data::ClientDataSet &ds, const char *nome)
{
    data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

} // namespace

RespostaDoLote leRespostaDoLote(const QString &xml)
{
    const xml::Document doc = xml::Document::parse(xml);
    RespostaDoLote r;
    for (const xml::Node &prot : doc.select(QStringLiteral("//c:protCTe/c:infProt"), espacosDoRetorno()))
        r.protocolos << ProtocoloDoCTe{filhoDoRetorno(prot, "chCTe"), filhoDoRetorno(prot, "cStat"), filhoDoRetorno(prot, "xMotivo"),
                                       filhoDoRetorno(prot, "nProt")};
    // the answer's own status: the first cStat outside every protocol
    const xml::Node cStat = doc.selectOne(QStringLiteral("(//c:cStat[not(ancestor::c:protCTe)])[1]"), espacosDoRetorno());
    if (!cStat.isNull()) {
        r.cStat = cStat.text().trimmed();
        // The reason is read from the parent of the chosen cStat, so code and text come from the
        // same element.
        r.xMotivo = filhoDoRetorno(cStat.parent(), "xMotivo");
    }
    return r;
}

ResultadoDoRetorno aplicaRespostaAoLote(const RespostaDoLote &resposta, data::ClientDataSet &lista, const LeitorDoCTe &lerCTe)
{
    ResultadoDoRetorno res;
    res.porProtocolo = !resposta.protocolos.isEmpty();
    if (res.porProtocolo) {
        // Each protocol searches the list again from its first row and stops at the first matching
        // key, leaving the cursor on the row to be edited.
        for (const ProtocoloDoCTe &p : resposta.protocolos) {
            bool achou = false;
            for (lista.first(); !lista.eof(); lista.next())
                if (campoDoRetorno(lista, "DACTE").compare(p.chave, Qt::CaseInsensitive) == 0) {
                    achou = true;
                    break;
                }
            // our choice: a protocol of a CT-e this list does not hold is not ours to store
            if (!achou || p.chave.isEmpty()) {
                // An empty key would equal a blank DACTE, so it is turned away here even when the
                // search stopped on a row.
                res.avisos << QString::fromUtf8("Protocolo da chave %1 sem CT-e neste lote (status %2).").arg(p.chave, p.cStat);
                continue;
            }
            lista.edit();
            escreveNoRetorno(lista, "CodigoDoErroCte", p.cStat);
            if (p.cStat == QLatin1String("100")) {
                // The file is read before this row's post(), so an exception from lerCTe leaves
                // the function with this row not posted, while rows posted earlier keep their
                // result.
                const QString xml = lerCTe(p.chave);
                escreveNoRetorno(lista, "XML_CTe", xml);
                escreveNoRetorno(lista, "XMLFisco", xml);
            }
            escreveNoRetorno(lista, "DescricaoDoErro", p.xMotivo);
            escreveNoRetorno(lista, "NumeroDoProtocolo", p.nProt);
            lista.post();
        }
    } else {
        for (lista.first(); !lista.eof(); lista.next()) {
            // A row already authorised keeps its code: a batch status such as "105" says nothing
            // against a result obtained before.
            if (campoDoRetorno(lista, "CodigoDoErroCte") == QLatin1String("100"))
                continue;
            lista.edit();
            escreveNoRetorno(lista, "CodigoDoErroCte", resposta.cStat);
            escreveNoRetorno(lista, "DescricaoDoErro", resposta.xMotivo);
            lista.post();
        }
    }
    lista.first();
    return res;
}

// For each list row the grid is searched from the top by branch and control number, not by key,
// since the grid row may still lack its key.
void copiaParaAGrade(data::ClientDataSet &lista, data::ClientDataSet &ctes, bool porProtocolo)
{
    static const char *const oito[] = {"Conhecimento", "CodigoDoErroCte", "NumeroDoProtocolo", "NumeroDoRecibo",
                                       "XML_CTe", "XMLFisco", "DescricaoDoErro", "ReEnvia"};
    // The short set leaves out protocol, receipt and XML, so a mere batch status does not
    // overwrite what the grid holds in them.
    static const char *const quatro[] = {"Conhecimento", "CodigoDoErroCte", "DescricaoDoErro", "ReEnvia"};
    // The search below moves the grid's cursor, so its position is noted first and restored at the
    // end when it is above zero.
    const int atual = ctes.recNo();
    for (lista.first(); !lista.eof(); lista.next()) {
        const QString filial = campoDoRetorno(lista, "FilialLancamento"), controle = campoDoRetorno(lista, "Controle");
        bool achou = false;
        for (ctes.first(); !ctes.eof(); ctes.next())
            if (campoDoRetorno(ctes, "FilialLancamento") == filial && campoDoRetorno(ctes, "Controle") == controle) {
                achou = true;
                break;
            }
        // our choice: a bill no longer in the grid has nothing to show
        if (!achou)
            continue;
        ctes.edit();
        const auto copia = [&](const char *nome) {
            data::Field *de = lista.findField(QLatin1String(nome));
            data::Field *para = ctes.findField(QLatin1String(nome));
            if (de && para)
                para->setValue(de->value());
        };
        if (porProtocolo)
            for (const char *c : oito)
                copia(c);
        else
            for (const char *c : quatro)
                copia(c);
        // a bill the build numbered in this batch came into the grid without key and batch:
        // without them the result query and the schema-failure record could not find it
        for (const char *c : {"DACTE", "NumeroDoLote"})
            if (campoDoRetorno(ctes, c).isEmpty())
                copia(c);
        ctes.post();
    }
    lista.first();
    if (atual > 0)
        ctes.setRecNo(atual);
}

// `arquivos` counts the files that could be opened; an entry that is skipped or cannot be opened
// does not stop the others, so the count may be below the number of entries.
Averbacao averbaLote(const QString &pasta, const QList<QPair<QString, QString>> &autorizados)
{
    Averbacao a;
    const QString p = pasta.trimmed();
    if (p.isEmpty())
        return a;
    // The converted path is used for file access, while the message shows the folder as it was
    // configured.
    const QString local = QDir::fromNativeSeparators(p);
    if (!QFileInfo(local).isDir()) {
        a.mensagem = QString::fromUtf8("A pasta %1 não existe neste computador, por isso não será averbado este lote").arg(p);
        return a;
    }
    for (const auto &[chave, xml] : autorizados) {
        const QString nome = chave.trimmed();
        // a key names a file: digits only, so no key can leave the folder
        if (nome.isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || nome.contains(QLatin1String("..")))
            continue;
        QFile f(QDir(local).filePath(nome + QStringLiteral("-cte.xml")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        f.write((xml + QStringLiteral("\r\n")).toUtf8());
        ++a.arquivos;
    }
    return a;
}

// Copying the current row leaves the grid's cursor alone; copying all of them leaves it past the
// last row.
void copiaParaALista(data::ClientDataSet &ctes, data::ClientDataSet &lista, const QString &versaoManualCTe, bool soALinhaAtual)
{
    const auto copiaUma = [&] {
        lista.append();
        const auto grava = [&](const char *para, const char *de) {
            data::Field *d = ctes.findField(QLatin1String(de));
            data::Field *p = lista.findField(QLatin1String(para));
            if (d && p)
                p->setValue(d->value());
        };
        for (const char *c : {"FilialLancamento", "Controle", "Conhecimento", "DACTE", "NumeroDoLote", "ReEnvia"})
            grava(c, c);
        // The parties' names have different column names in the two datasets, hence the separate
        // target and source.
        grava("RazaoRemetente", "RazaoSocialRemetente");
        grava("RazaoDestinatario", "RazaoSocialDestinatario");
        if (data::Field *v = lista.findField(QStringLiteral("VersaoManualCTe")))
            v->setAsString(versaoManualCTe.trimmed());
        lista.post();
    };
    if (soALinhaAtual) {
        // With no rows there is no current one, and copying would append a blank list row.
        if (!ctes.isEmpty())
            copiaUma();
        return;
    }
    for (ctes.first(); !ctes.eof(); ctes.next())
        copiaUma();
}

// Needs the formatted answer, with the tag at the start of its line. "<cStat>" is seven characters
// long, so "<cStat>107</cStat>" gives "107"; a later matching line replaces an earlier one.
QString codigoDoStatusDoServico(const QString &retornoFormatado)
{
    QString codigo;
    for (const QString &linha : retornoFormatado.split(u'\n')) {
        const QString t = linha.trimmed();
        if (t.startsWith(QLatin1String("<cStat>")))
            codigo = t.mid(7, 3);
    }
    return codigo;
}

} // namespace cv::cte
