/*
 * Builds the lines of a text file for a declarant and a period, and checks a finished file's bytes
 * against the same shape. The installation's data is read first, because it fills the declarant's
 * records and supplies the default registrations for the parties. The builder then writes one 10,
 * one 11, the 70s, the 71s and three 90s through a field layout, and a number too long for its
 * field ends it with an exception. The checker doesn't use that layout: it has its own order, line
 * width and offsets, so a change to the record format must be made on both sides.
 */
#include "tax/sintegra/ValidaPR.h"

#include "platform/text/FixedWidth.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <algorithm>
#include <memory>

namespace cv::tax::validapr {

namespace {

QString vp(const char *s) { return QString::fromUtf8(s); }

// The layout is loaded from the program's resources on the first call and kept for the rest of the
// run, so the returned reference stays valid for the record writers that hold it.
const text::FileLayout &layoutDoValidaPR()
{
    static const std::shared_ptr<const text::FileLayout> l = text::FileLayout::load(QStringLiteral(":/tax/sintegra/validapr.layout"));
    return *l;
}

QString documentoDoValidaPR(const QString &d) { return shell::DesformataDocumento(d); }

// Only the digits count; a party without any (none typed, "ISENTO") takes the installation's.
QString inscricaoDoValidaPR(const QString &digitada, const QString &padrao)
{
    const QString digitos = shell::ApenasDigitos(digitada);
    // The default is returned as it stands; the digit filter applies only to what was typed.
    return digitos.isEmpty() ? padrao : digitos;
}

// An amount or a count that outgrows its field stops the file rather than lose its first digits.
QString cabeNoCampo(const QString &valor, int largura, const char *registro, const QString &quem)
{
    // Only the length is compared, so the caller must pass the text already formatted. With a
    // width of 8, eight characters pass and nine throw.
    if (valor.size() > largura) {
        text::FixedWidthError e(text::FixedWidthError::Problem::BadWidth,
                                vp("o registro %1 de %2 não comporta o valor %3").arg(QLatin1String(registro), quem, valor));
        // The record, the party and the value also travel as separate fields, so a handler need
        // not take the message apart.
        e.record = QLatin1String(registro);
        e.who = quem;
        e.found = valor;
        throw e;
    }
    return valor;
}
QString valorNoCampo(double v, int largura, const char *registro, const QString &quem)
{
    return cabeNoCampo(shell::ValorSemPonto(largura, 2, v), largura, registro, quem);
}
// Skips the first two characters and takes up to six: "00123456" gives "123456". Positions count
// from the start of the untrimmed text, and a text of two characters or fewer gives an empty
// number.
QString numeroNoValidaPR(const QString &n) { return n.mid(2, 6); }

}  // namespace

// Returns an empty text on success, otherwise the message for the first blank item. Reading stops
// there, so the earlier fields of d are already overwritten and the later ones keep their previous
// content; d is complete only after an empty answer.
QString leDadosDoValidaPR(const std::function<QString(const char *)> &dado, DadosDoValidaPR &d)
{
    const struct {
        const char *chave, *descricao;
        QString *valor;
    } campos[] = {
        {chave::Inscricao, "Inscrição Estadual do declarante", &d.inscricao},
        {chave::Fax, "Fax do declarante", &d.fax},
        {chave::Cep, "CEP do declarante", &d.cep},
        {chave::Contato, "Nome do responsável", &d.contato},
        {chave::FoneDoContato, "Telefone do responsável", &d.foneDoContato},
        {chave::InscricaoDoRemetente, "Inscrição padrão do remetente", &d.inscricaoDoRemetente},
        {chave::InscricaoDoDestinatario, "Inscrição padrão do destinatário", &d.inscricaoDoDestinatario},
    };
    for (const auto &c : campos) {
        *c.valor = dado(c.chave);
        // A value of spaces alone counts as missing, but an accepted value is stored untrimmed.
        if (c.valor->trimmed().isEmpty())
            return vp("Falta o dado da instalação \"%1\" (%2): nenhum arquivo foi gravado").arg(QLatin1String(c.chave), vp(c.descricao));
    }
    return {};
}

// Expects i as filled by a successful leDadosDoValidaPR. The lists are written in the order
// received. An exception from a field discards the lines built so far, so the caller never gets a
// partial list.
QStringList linhasDoValidaPR(const DeclaranteDoValidaPR &d, const DadosDoValidaPR &i, const QDate &inicio, const QDate &fim,
                             const QList<CTeDoValidaPR> &ctes, const QList<NotaDoValidaPR> &notas)
{
    const text::FileLayout &l = layoutDoValidaPR();
    QStringList linhas;
    text::RecordWriter r10(l, u"10");
    r10.set(u"CNPJ", documentoDoValidaPR(d.cnpj))
        .set(u"InscEstadual", i.inscricao)
        .set(u"RazaoSocial", d.razaoSocial)
        .set(u"Municipio", d.cidade)
        .set(u"UF", d.uf)
        .set(u"Fax", i.fax)
        .setDate(u"DataInicial", inicio)
        .setDate(u"DataFinal", fim);
    linhas << r10.write(u"o declarante");
    text::RecordWriter r11(l, u"11");
    r11.set(u"Endereco", d.tipoDeEndereco.trimmed() + u' ' + d.endereco.trimmed())
        .set(u"Numero", cabeNoCampo(shell::IncrementaComZeros(d.numero.trimmed(), 0, 5), 5, "11", vp("o endereço")))
        .set(u"Bairro", d.bairro)
        .set(u"CEP", i.cep)
        .set(u"Responsavel", i.contato)
        .set(u"Fone", i.foneDoContato);
    linhas << r11.write(u"o endereço");
    text::RecordWriter r70(l, u"70");
    for (const CTeDoValidaPR &c : ctes) {
        const QString quem = vp("o CT-e ") + c.conhecimento.trimmed();
        // One writer serves the whole loop; it is cleared first so that no field of the previous
        // CT-e carries over.
        r70.clear();
        // The operation code is joined from two trimmed parts, "5" and "353" giving "5353". The
        // last two fields each test for one exact text: anything but "CIF", blank included, gives
        // "2", and anything but "DOCUMENTO IMPRESSO" gives "S".
        r70.set(u"CNPJ", documentoDoValidaPR(c.cnpjRemetente))
            .set(u"InscEstadual", inscricaoDoValidaPR(c.inscricaoRemetente, i.inscricaoDoRemetente))
            .setDate(u"Emissao", c.emissao)
            .set(u"UF", c.ufRemetente)
            .set(u"Numero", numeroNoValidaPR(c.conhecimento))
            .set(u"CFOP", c.classeCfop.trimmed() + c.cfop.trimmed())
            .set(u"ValorTotal", valorNoCampo(c.frete, 13, "70", quem))
            .set(u"BaseICMS", valorNoCampo(c.base, 14, "70", quem))
            .set(u"ValorICMS", valorNoCampo(c.icms, 14, "70", quem))
            .set(u"CifFob", c.cifFob.trimmed() == QLatin1String("CIF") ? vp("1") : vp("2"))
            .set(u"Situacao", c.situacao.trimmed() == QLatin1String("DOCUMENTO IMPRESSO") ? vp("N") : vp("S"));
        linhas << r70.write(quem);
    }
    text::RecordWriter r71(l, u"71");
    for (const NotaDoValidaPR &n : notas) {
        const QString quem = vp("a nota ") + n.notaFiscal.trimmed() + vp(" do CT-e ") + n.conhecimento.trimmed();
        r71.clear();
        r71.set(u"CNPJ", documentoDoValidaPR(n.cnpjRemetente))
            .set(u"InscEstadual", inscricaoDoValidaPR(n.inscricaoRemetente, i.inscricaoDoRemetente))
            .setDate(u"Emissao", n.emissao)
            .set(u"UF", n.ufRemetente)
            .set(u"Numero", numeroNoValidaPR(n.conhecimento))
            .set(u"UFDestinatario", n.ufDestinatario)
            .set(u"CNPJDestinatario", documentoDoValidaPR(n.cnpjDestinatario))
            .set(u"InscDestinatario", inscricaoDoValidaPR(n.inscricaoDestinatario, i.inscricaoDoDestinatario))
            .setDate(u"DataDaNota", n.emissao)
            .set(u"NotaFiscal", numeroNoValidaPR(n.notaFiscal))
            .set(u"ValorDaNota", valorNoCampo(n.valor, 14, "71", quem));
        linhas << r71.write(quem);
    }
    text::RecordWriter r90(l, u"90");
    // Appends one 90 per call. The calls below must stay in the order 70, 71, 99, since the
    // checker compares the three by position.
    const auto total = [&](const char *tipo, qsizetype quantos) {
        r90.clear();
        r90.set(u"CNPJ", documentoDoValidaPR(d.cnpj))
            .set(u"InscEstadual", i.inscricao)
            .set(u"Tipo", QLatin1String(tipo))
            .set(u"Quantidade", cabeNoCampo(shell::IncrementaComZeros(QString::number(quantos), 0, 8), 8, "90", vp("os totais")));
        linhas << r90.write(u"os totais");
    };
    total("70", ctes.size());
    total("71", notas.size());
    // The 5 stands for the 10, the 11 and the three 90s themselves. Two CT-e and three notes give
    // 2 + 3 + 5 = 10 lines; with both lists empty the total is 5.
    total("99", ctes.size() + notas.size() + 5);
    return linhas;
}

// Returns an empty text when the content passes, otherwise a message about the first problem
// found.
QString verificaArquivoValidaPR(const QByteArray &conteudo)
{
    if (conteudo.isEmpty())
        return vp("O arquivo está vazio");
    if (!conteudo.endsWith("\r\n"))
        return vp("A última linha do arquivo não termina com CR LF");
    QList<QByteArray> linhas = conteudo.split('\n');
    linhas.removeLast();   // after the last line feed
    // the records' order: 10, 11, any 70, any 71, three 90
    const QByteArray ordem[] = {"10", "11", "70", "71", "90"};
    int etapa = 0, quantos70 = 0, quantos71 = 0;
    QList<QByteArray> totais;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        QByteArray linha = linhas[n];
        const int numero = int(n + 1);
        // After the split on the line feed, each piece must hold exactly one carriage return, at
        // its end; a stray one inside the line is refused too.
        if (!linha.endsWith('\r') || linha.chopped(1).contains('\r'))
            return vp("A linha %1 não termina com CR LF").arg(numero);
        linha.chop(1);
        // The size is in bytes, so an accented letter stored as two bytes would make its line too
        // long.
        if (linha.size() != 126)
            return vp("A linha %1 tem %2 caracteres; o registro tem 126").arg(numero).arg(linha.size());
        const QByteArray tipo = linha.left(2);
        int k = 0;
        while (k < 5 && ordem[k] != tipo)
            ++k;
        // The first two lines are fixed; from the third on, the type may repeat or advance but
        // never go back. After a 71 (etapa 3), another 71 passes and a 70 (k 2) is refused. The
        // floor of 2 keeps a second 10 or 11 out, and an unknown type leaves k at 5 and fails.
        const bool emOrdem = n == 0 ? k == 0 : n == 1 ? k == 1 : k < 5 && k >= std::max(2, etapa);
        if (!emOrdem)
            return vp("A linha %1 traz o registro \"%2\" fora da ordem 10, 11, 70, 71, 90").arg(numero).arg(QString::fromLatin1(tipo));
        etapa = k;
        if (k == 2)
            ++quantos70;
        else if (k == 3)
            ++quantos71;
        else if (k == 4)
            totais << linha;
    }
    if (linhas.size() < 2 || totais.size() != 3)
        return vp("O arquivo deve terminar com três registros 90; tem %1").arg(totais.size());
    // The 99 counts every line, the 90s included: two 70s and one 71 make eight lines, expected as
    // "00000008".
    const struct {
        const char *tipo;
        int quantos;
    } esperados[] = {{"70", quantos70}, {"71", quantos71}, {"99", int(linhas.size())}};
    for (int t = 0; t < 3; ++t) {
        const QByteArray &r = totais[t];
        const QByteArray quantos = QByteArray::number(esperados[t].quantos).rightJustified(8, '0');
        // The type sits at offset 30 and its count in the eight bytes after it. Reading offset 125
        // is within bounds because every line was already held to 126 bytes.
        if (r.mid(30, 2) != esperados[t].tipo || r.mid(32, 8) != quantos || r.at(125) != '3')
            return vp("O registro 90 do tipo %1 deveria contar %2 e diz \"%3\"")
                .arg(QLatin1String(esperados[t].tipo), QString::fromLatin1(quantos), QString::fromLatin1(r.mid(30, 10)));
    }
    return {};
}

}  // namespace cv::tax::validapr
