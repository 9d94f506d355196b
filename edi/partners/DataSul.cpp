/*
 * Converts between the fixed-column files exchanged with a shipper and the program's own records.
 * On the way in, a line can be kept as two halves and joined again, is told by its first two
 * characters and, as record 02, is read into a LinhaDaRemessa, which acertoDaLinha cuts to size.
 * On the way out, linhasDoRetorno turns a RetornoDataSul into finished lines. The columns come
 * from two layout resources, each loaded on first use and kept.
 */
#include "edi/partners/DataSul.h"

#include "edi/export/RegistroEdi.h"
#include "platform/text/FixedWidth.h"
#include "shell/Formatacao.h"

#include <QFileInfo>

#include <memory>
#include <stdexcept>

namespace cv::edi::datasul {

namespace {

const text::FileLayout &remessa()
{
    static const std::shared_ptr<const text::FileLayout> l =
        text::FileLayout::load(QStringLiteral(":/edi/partners/layouts/datasul-remessa.layout"));
    return *l;
}

const text::FileLayout &retorno()
{
    static const std::shared_ptr<const text::FileLayout> l =
        exporta::layoutSemCorte(QStringLiteral(":/edi/partners/layouts/datasul-retorno.layout"));
    return *l;
}

constexpr int kLarguraDaLinha = kPrimeiraMetade + kSegundaMetade;

QString soDigitos(const QString &t)
{
    QString out;
    for (QChar ch : t)
        if (ch >= u'0' && ch <= u'9')
            out.append(ch);
    return out;
}

// The amounts of the return: implied decimals, zeros on the left.
QString valor(int largura, double v) { return shell::ValorSemPonto(largura, 2, v); }

}  // namespace

QString primeiraMetade(const QString &linha) { return linha.left(kPrimeiraMetade); }
QString segundaMetade(const QString &linha) { return linha.mid(kPrimeiraMetade, kSegundaMetade); }

// The first half is padded before the join because the fields go by position: had it lost three
// trailing blanks, each field of the second would be read three columns early. The true cuts what
// is too long.
QString linhaInteira(const QString &linha1, const QString &linha2)
{
    return (linha1.leftJustified(kPrimeiraMetade, u' ', true) + linha2).leftJustified(kLarguraDaLinha, u' ', true);
}

QString tipoDaLinha(const QString &linha) { return linha.left(2); }

// Eleven digits take the CPF mask and fourteen the CNPJ one, so "12345678901" gives
// "123.456.789-01". Another length, or a character that isn't a digit, gives an empty string. The
// check digits aren't verified.
QString documentoFormatado(const QString &digitos)
{
    const QString d = digitos.trimmed();
    for (QChar ch : d)
        if (ch < u'0' || ch > u'9')
            return {};
    if (d.size() == 14)
        return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
    if (d.size() == 11)
        return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    return {};
}

// The padding to 30 fills the fourteen positions even on a short line, so the result always has 18
// characters and is never empty; a blank header gives blanks between the marks.
QString cnpjDoCabecalho(const QString &linha)
{
    // as the shipper's ERP writes it: the fourteen characters, formatted whatever they are
    const QString d = linha.leftJustified(30, u' ').mid(16, 14);
    return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

bool LinhaDaRemessa::temRedespacho() const
{
    return !redespacho.trimmed().isEmpty() && redespacho != transportadora;
}

// With numeros false only the text fields are read, so a line with malformed amounts still gives
// its texts; the numeric members keep the values LinhaDaRemessa starts with.
LinhaDaRemessa leLinhaDaRemessa(const QString &linha, int numero, bool numeros)
{
    // Short lines are padded so that the last columns exist. The parsed record is given a view of
    // this string, which therefore has to outlive it.
    const QString inteira = linha.leftJustified(kLarguraDaLinha, u' ');
    const text::RecordLayout &r = remessa().record(u"02");
    const text::ParsedRecord p(r, QStringView(inteira), numero, remessa().name());
    LinhaDaRemessa l;
    l.numero = numero;
    try {
        l.documento = p.text(u"Documento");
        l.incricaoEstadual = p.text(u"IncricaoEstadual");
        l.razaoSocial = p.text(u"RazaoSocial");
        l.endereco = p.text(u"Endereco");
        l.bairro = p.text(u"Bairro");
        l.cidade = p.text(u"Cidade");
        l.uf = p.text(u"Uf");
        l.cep = p.text(u"Cep");
        l.notaFiscal = p.text(u"NotaFiscal");
        l.transportadora = p.text(u"Transportadora");
        l.redespacho = p.text(u"Redespacho");
        l.enderecoDoRedespacho = p.text(u"EnderecoDoRedespacho");
        l.cidadeDoRedespacho = p.text(u"CidadeDoRedespacho");
        l.ufDoRedespacho = p.text(u"UfDoRedespacho");
        if (!numeros)
            return l;
        l.volumes = p.integer(u"Volumes");
        l.peso = p.amount(u"Peso");
        l.valorDaNota = p.amount(u"ValorDaNota");
        // Four implied decimals: 12345 from cents() becomes 1.2345.
        l.cubagem = double(p.cents(u"Cubagem")) / 10000.0;
    } catch (const text::FixedWidthError &e) {
        throw std::runtime_error(QString::fromUtf8("Linha %1 do arquivo, posições %2-%3: \"%4\" não é um número")
                                     .arg(e.line)
                                     .arg(e.start)
                                     .arg(e.end)
                                     .arg(e.found)
                                     .toStdString());
    }
    return l;
}

AcertoDaLinha acertoDaLinha(const LinhaDaRemessa &l)
{
    return {documentoFormatado(l.documento), l.incricaoEstadual.left(20), l.razaoSocial.left(60), l.endereco.left(60),
            l.bairro.left(60), l.cidade.left(60), l.uf.left(2), l.cep.left(9)};
}

// The order of the lines ties them together: the 03 lines follow the 02 they belong to, the 05
// lines their 04 and the 07 its 06, with 01 first and 08 last.
QStringList linhasDoRetorno(const RetornoDataSul &r)
{
    using exporta::RegistroEdi;
    const text::FileLayout &l = retorno();
    QStringList out;
    {
        // the header's cuts are the file's own: a longer name keeps its first 40 characters
        text::RecordWriter h(l, u"01");
        h.setDate(u"Data", r.momento.date())
            .setDateTime(u"Hora", r.momento)
            .set(u"CnpjDoEmitente", soDigitos(r.cnpjEmitente).left(19))
            .set(u"NomeDoEmitente", r.nomeEmitente.left(40))
            .set(u"CnpjDoDestinatario", soDigitos(r.cnpjDestinatario).left(19));
        out.append(h.write(u"Cabeçalho"));
    }
    for (const CtDoRetorno &ct : r.cts) {
        const QString dono = QStringLiteral("Conhecimento %1").arg(ct.conhecimento.trimmed());
        // Services 02 and 03 give 2 and 3; another value, blank included, gives 1.
        const QString servico = ct.servico.trimmed();
        RegistroEdi c(l, "02", dono);
        // The bill number goes out as its third to eighth characters: "00123456" gives "123456".
        c.texto("Conhecimento", ct.conhecimento.mid(2, 6))
            .data("DataDeEmissao", ct.emissao)
            .texto("FreteTotal", valor(11, ct.freteTotal))
            .texto("FreteBaseDeCalculo", valor(11, ct.baseDeCalculo))
            .texto("FreteAliquotaIcms", valor(5, ct.aliquotaIcms))
            .texto("FreteIcms", valor(11, ct.icms))
            .texto("Servico", servico == u"02" ? QStringLiteral("2") : servico == u"03" ? QStringLiteral("3") : QStringLiteral("1"));
        out.append(c.linha());
        // The first character of the invoice number is dropped: "01234567" gives "1234567".
        for (const QString &nf : ct.notas)
            out.append(RegistroEdi(l, "03", dono).texto("NotaFiscal", nf.mid(1, 7)).linha());
    }
    for (const ParcelaDoRetorno &p : r.parcelas) {
        const QString dono = QStringLiteral("Fatura %1").arg(p.fatura.trimmed());
        out.append(RegistroEdi(l, "04", dono)
                       .texto("Fatura", p.fatura.trimmed())
                       .data("Emissao", p.emissao)
                       .data("Vencimento", p.vencimento)
                       .texto("ValorDaFatura", valor(11, p.valor))
                       .texto("Desconto", valor(11, p.desconto))
                       .texto("TaxaDeJurosAoDia", valor(11, p.jurosAoDia))
                       .linha());
        for (const QString &ct : p.conhecimentos)
            out.append(RegistroEdi(l, "05", dono).texto("Conhecimento", ct.mid(2, 6)).linha());
    }
    for (const OcorrenciaDoRetorno &o : r.ocorrencias) {
        const QString dono = QStringLiteral("Ocorrência da nota fiscal %1").arg(o.notaFiscal.trimmed());
        out.append(RegistroEdi(l, "06", dono)
                       .texto("NotaFiscal", o.notaFiscal.mid(1, 7))
                       .texto("CodigoDaOcorrencia", o.codigo.mid(5, 5))
                       .data("DataDaOcorrencia", o.data)
                       .linha());
        out.append(RegistroEdi(l, "07", dono).texto("Descricao", o.descricao.left(200)).linha());
    }
    // The size is taken before this line is appended, so the trailer doesn't count itself: a
    // header, one bill and its two invoices give 000000004.
    out.append(RegistroEdi(l, "08", QStringLiteral("Trailer")).texto("Quantidade", shell::InteiroComZeros(out.size(), 9)).linha());
    return out;
}

// ABC on 5 March at 14:07 gives Remessa_ABC_0503_1407_HS. There is no second in it, so two files
// proposed within the same minute get the same name.
QString nomeProposto(const QString &nomeFantasia, const QDateTime &agora)
{
    return QStringLiteral("Remessa_") + nomeFantasia.trimmed() + u'_' + agora.toString(QStringLiteral("ddMM")) + u'_'
           + agora.toString(QStringLiteral("HHmm")) + QStringLiteral("_HS");
}

// "retorno" becomes "retorno.TXT", while "retorno.dat" stays as it is.
QString comExtensao(const QString &nome)
{
    return QFileInfo(nome).suffix().isEmpty() ? nome + QStringLiteral(".TXT") : nome;
}

}  // namespace cv::edi::datasul
