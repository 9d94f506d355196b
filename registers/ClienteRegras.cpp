/*
 * Decides how a client save, a client search and some installation-dependent screen parts behave,
 * working on plain values and returning results instead of showing them. The two save functions
 * take the record by reference, rewrite some values in place and report a refusal through
 * ResultadoGravacao; both use ErroDeInscricao for the state registration. The search builder turns
 * a kind and a text into a statement with named values, and shares NumeroComZeros with the full
 * save. No state is kept between calls except two constant lists built on first use.
 */
#include "registers/ClienteRegras.h"

#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QUrl>

namespace cv::registers {

namespace {

// Whole-name, case-sensitive comparison after trimming: "CABRUNEL" does not match "TRANSCABRUNEL",
// so each needs its own entry in a list.
bool instalacaoEm(const QString &nomeFantasia, std::initializer_list<const char *> nomes)
{
    const QString n = nomeFantasia.trimmed();
    for (const char *nome : nomes)
        if (n == QLatin1String(nome))
            return true;
    return false;
}

// One-based access that reads a blank past the end, so a key stored without padding gives the same
// answer as a padded one. The position must be at least 1.
QChar posicao(const QString &s, int umBaseado) { return umBaseado <= s.size() ? s.at(umBaseado - 1) : QChar(u' '); }

} // namespace

// A laid-out CPF ends at position 14, while position 15 of a CNPJ is the last digit before the
// hyphen. An empty key also answers true.
bool ChaveEhCpf(const QString &chave) { return posicao(chave, 15) == u' '; }

bool ChaveEhCnpjNaGravacao(const QString &chave)
{
    // Position 16 is the hyphen of a CNPJ, so a CNPJ mask with no digits typed counts as a CNPJ
    // here although ChaveEhCpf answers true for it.
    return !(posicao(chave, 15) == u' ' && posicao(chave, 16) == u' ' && posicao(chave, 17) == u' ');
}

QString LayoutCnpj(const QString &d)
{
    // "12345678000195" becomes "12.345.678/0001-95". The length is not checked: with fewer digits
    // the separators stay and the last groups come out short or empty.
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

QString ChaveDoCadastroBasico(const QString &texto)
{
    const QString d = shell::SoNumeros(texto);
    if (d.isEmpty())
        return {};
    // Up to 11 digits are taken as a CPF that may have lost leading zeros: "1234567890" becomes
    // "012.345.678-90".
    if (d.size() < 12) {
        const QString c = d.rightJustified(11, u'0');
        return c.mid(0, 3) + u'.' + c.mid(3, 3) + u'.' + c.mid(6, 3) + u'-' + c.mid(9, 2);
    }
    // Twelve digits such as "345678000195" gain two zeros and give "00.345.678/0001-95"; beyond 14
    // digits the leftmost ones are dropped.
    return LayoutCnpj(d.rightJustified(14, u'0').right(14));
}

QString NumeroComZeros(const QString &texto, int largura, bool *ok)
{
    const QString t = texto.trimmed();
    bool numero = !t.isEmpty();
    for (QChar c : t)
        numero = numero && c.isDigit();
    // A blank text is reported as ok although the result is all zeros; a caller that must refuse
    // blanks has to test for them itself, as the full save does.
    if (ok)
        *ok = numero || t.isEmpty();
    if (!numero)
        return QString(largura, u'0');
    // The wider of the two sizes is kept, so a long number is not cut: with a width of 3, "7"
    // gives "007" and "12345" stays "12345".
    return t.rightJustified(largura, u'0').right(std::max<int>(largura, int(t.size())));
}

bool ContatoSemMascaraDeTelefone(const QString &tipoDeContato)
{
    static const QStringList livres = {QStringLiteral("DATA DE NASCIMENTO"), QStringLiteral("E-MAIL"), QStringLiteral("E-MAIL CTE"),
                                       QStringLiteral("SITE"), QStringLiteral("E-MAIL FATURAMENTO"), QStringLiteral("E-MAIL COTAÇÃO"),
                                       QStringLiteral("E-MAIL TABELA DE FRETE"), QStringLiteral("E-MAIL COLETA")};
    return livres.contains(tipoDeContato.trimmed());
}

QString ErroDeInscricao(const QString &inscricao, const QString &uf)
{
    const QString ie = inscricao.trimmed();
    // A blank registration is accepted as well as the word ISENTO, which must be in capitals.
    if (ie.isEmpty() || ie == u"ISENTO")
        return {};
    // A result of 1 is the one treated as a refusal. The digits alone are passed, so dots and
    // hyphens in the typed registration make no difference.
    if (shell::ConsisteInscricaoEstadual(shell::SoNumeros(ie), uf.trimmed()) == 1)
        return QStringLiteral("Inscrição inválida para o Estado ") + uf.trimmed();
    return {};
}

// Changes made to the record before a refusal stay in it: the padded route number remains even
// when the key or the registration then stops the save.
ResultadoGravacao RegrasDeGravacaoDoCliente(ClienteGravacao &c, const QString &aceitaCnpjErrado, bool padronizaRoteiro)
{
    ResultadoGravacao r;
    if (padronizaRoteiro) {
        bool ok = true;
        // Taken before the next line overwrites the field, because NumeroComZeros turns a blank
        // into "000" and still reports ok.
        const bool vazio = c.numeroDoRoteiro.trimmed().isEmpty();   // not a number either
        c.numeroDoRoteiro = NumeroComZeros(c.numeroDoRoteiro, 3, &ok);
        if (!ok || vazio)
            r.avisos << QStringLiteral("Utilize apenas números para este campo!");
    }
    // A key typed or changed is checked again, so one left wrong in the key field never reaches
    // the table; the automatic proposal and a stored key pass as they are.
    const QString chave = c.cnpj.trimmed();
    // Any setting other than NAO, an empty one included, skips this check.
    if (c.origemDaChave == OrigemDaChave::Digitada && aceitaCnpjErrado.trimmed() == u"NAO" && !shell::ValidaCnpjCpf(chave)) {
        r.gravar = false;
        r.mensagem = QStringLiteral("CNPJ ou CPF Está Incorreto, favor Verificar");
        r.campo = QStringLiteral("Cnpj");
        return r;
    }
    // The untrimmed key is passed because the test counts positions from its start.
    if (c.inscricao.trimmed() != u"ISENTO" && ChaveEhCnpjNaGravacao(c.cnpj)) {
        const QString erro = ErroDeInscricao(c.inscricao, c.uf);
        if (!erro.isEmpty()) {
            r.gravar = false;
            r.mensagem = erro;
            r.campo = QStringLiteral("Inscricao");
            r.erro = true;
            return r;
        }
    }
    // 14 is the length of a laid-out CPF, against 18 for a CNPJ; an empty key falls here too.
    // Whatever registration and classification the record had are replaced, which is why this
    // comes after the check above.
    if (chave.size() <= 14) {
        c.inscricao = QStringLiteral("ISENTO");
        c.classificacaoFiscal = QStringLiteral("357");
    }
    if (c.condicao.trimmed() == u"A VISTA") {
        c.cobranca = QStringLiteral("CARTEIRA");
        c.faturamentoGrupo = QStringLiteral("001");
    }
    return r;
}

ResultadoGravacao RegrasDeGravacaoBasica(ClienteGravacao &c, bool validaCnpj, const QString &aceitaCnpjErrado)
{
    ResultadoGravacao r;
    // The first failing rule ends the function, so one problem is reported at a time.
    if (c.classificacaoFiscal.trimmed().isEmpty()) {
        r.gravar = false;
        r.mensagem = QStringLiteral("Infome a Classificacao Fiscal deste Cliente");
        r.campo = QStringLiteral("ClassificacaoFiscal");
        return r;
    }
    // The exemption is written into the record itself and stays there even if the key is refused
    // below.
    if (c.inscricao.trimmed().isEmpty())
        c.inscricao = QStringLiteral("ISENTO");
    if (c.inscricao.trimmed() != u"ISENTO") {
        const QString erro = ErroDeInscricao(c.inscricao, c.uf);
        if (!erro.isEmpty()) {
            r.gravar = false;
            r.mensagem = erro;
            r.campo = QStringLiteral("Inscricao");
            return r;
        }
    }
    // A key without digits is refused whatever the two settings say; they decide only whether the
    // check digits of a filled key matter.
    if (shell::SoNumeros(c.cnpj).isEmpty()
        || (validaCnpj && aceitaCnpjErrado.trimmed() == u"NAO" && !shell::ValidaCnpjCpf(c.cnpj.trimmed()))) {
        r.gravar = false;
        r.mensagem = QStringLiteral("Cnpj/Cpf do Remetente não é válido!");
        r.campo = QStringLiteral("Cnpj");
    }
    return r;
}

bool ClienteMostraLojaERoteiro(const QString &n)
{
    return instalacaoEm(n, {"VRK TRANSPORTES", "GESTROVA", "CABRUNEL", "QARMELLO", "PELVENCO", "FRONDILEX"});
}
// Both names are also in the list of ClienteMostraLojaERoteiro.
bool ClienteLojaSomenteLeitura(const QString &n) { return instalacaoEm(n, {"GESTROVA", "PELVENCO"}); }
bool ClienteMostraLojaEBandeira(const QString &n) { return instalacaoEm(n, {"VRK TRANSPORTES", "QARMELLO"}); }
bool ClienteMostraPercentualIcms(const QString &n)
{
    return instalacaoEm(n, {"FELQUIRO", "CALVENTO", "TRANSCABRUNEL", "CABRUNEL", "GOLBRETANO", "ZANQUESA", "MORVASTEL", "YLDRA",
                            "ULMAREGIO", "YIX", "FRONDILEX", "GORTESCA"});
}
bool ClientePadronizaRoteiro(const QString &n) { return instalacaoEm(n, {"VRK TRANSPORTES"}); }

bool TextoDePesquisaVazio(const QString &texto)
{
    // The mask literals are compared untrimmed, blanks included: trimming alone would leave their
    // punctuation and the text would not look empty.
    return texto.trimmed().isEmpty() || texto == u"  .   .   /    -  " || texto == u"   .   .   -  ";
}

PesquisaDeCliente MontaPesquisaDeCliente(const QString &tipo, const QString &texto, bool incremental, const QString &filial)
{
    PesquisaDeCliente q;
    q.texto = texto;
    if (tipo == u"Fantasia" || tipo == u"Razão Social") {
        // A column name cannot be bound, so it is picked from two fixed literals and the typed
        // text goes into the values alone.
        const QString coluna = tipo == u"Fantasia" ? QStringLiteral("Fantasia") : QStringLiteral("RazaoSocial");
        // Escaping comes before the wildcard is added, so a typed percent sign stays literal.
        // "ana" gives "ana%", or "%ana%" when incremental.
        const QString padrao = shell::EscapaLike(texto.trimmed()) + u'%';
        // The escape clause belongs to the Like and has to be appended before the branch
        // condition.
        q.sql = QStringLiteral("Select * from CLIENTE where %1 Like :%1").arg(coluna) + QLatin1String(shell::ClausulaEscape);
        q.valores << qMakePair(coluna, incremental ? u'%' + padrao : padrao);
        if (!filial.isEmpty()) {
            q.sql += QStringLiteral(" and Filial=:Filial");
            q.valores << qMakePair(QStringLiteral("Filial"), filial);
        }
    } else if (tipo == u"CNPJ/CPF") {
        // The re-laid key is both bound and returned, so the caller can show what was searched.
        // The branch is not applied to this kind.
        q.texto = shell::CpfDoTextoDoCnpj(texto);
        q.sql = QStringLiteral("Select * from CLIENTE where Cnpj =:Cnpj");
        q.valores << qMakePair(QStringLiteral("Cnpj"), q.texto);
    } else if (tipo == u"Número da Loja") {
        bool numero = true;
        // "123" looks for "0000000123"; a blank text passes as a number and looks for ten zeros.
        const QString loja = NumeroComZeros(texto, 10, &numero);
        if (!numero) {
            q.erro = QStringLiteral("Digite apenas número para pesquisar por número da Loja!");
            return q;
        }
        q.sql = QStringLiteral("Select * from CLIENTE where NumeroDaLoja=:NumeroDaLoja");
        q.valores << qMakePair(QStringLiteral("NumeroDaLoja"), loja);
    } else {
        // Every kind not named above ends here, and its text is compared exactly as given, without
        // trimming.
        q.sql = QStringLiteral("Select * from CLIENTE where Inscricao=:Inscricao");
        q.valores << qMakePair(QStringLiteral("Inscricao"), texto);
    }
    return q;
}

const QList<ChaveDoEsquema> &EsquemaDeComissao()
{
    // Built once and returned by reference, so callers may keep pointers to its entries.
    static const QList<ChaveDoEsquema> chaves = {
        {"PagaFretePeso", "Frete Peso", "SIM"},
        {"PagaFreteValor", "Frete Valor", "SIM"},
        {"PagaFreteColeta", "Frete Coleta", "NAO"},
        {"PagaFreteCat", "Frete CAT", "NAO"},
        {"PagaFreteDespacho", "Frete Despacho", "NAO"},
        {"PagaFreteEntrega", "Frete Entrega", "NAO"},
        {"PagaFreteGris", "Frete Gris", "NAO"},
        {"PagaFreteOutros", "Frete Outros", "NAO"},
        {"PagaFretePedagio", "Frete Pedágio", "NAO"},
        {"PagaFretePesoExcedente", "Frete Peso Excedente", "NAO"},
        {"PagaFretePorNotaFiscal", "Frete por NF-e", "NAO"},
        {"PagaFreteSeguro", "Frete Seguro", "NAO"},
        {"PagaFreteTaxas", "Frete Taxas", "NAO"},
        {"PagaFreteAdeme", "Frete Ademe", "NAO"},
        {"PagaFreteIcms", "Frete ICMS", "NAO"},
        {"PagaSomenteFatLiq", "Somente Fat Liquidada", "SIM"},
        {"PagaAcrescimo", "Acrescimko em Fatura", "NAO"},
        {"DeduzDesconto", "Deduz Desconto Fat", "SIM"},
        {"PagaFretePercentual", "", "NAO"},
    };
    return chaves;
}

QString EnderecoDoMapa(const QString &cidade, const QString &uf, const QString &tipoDeEndereco, const QString &endereco,
                       const QString &numero, const QString &cep)
{
    // The outer trim removes the blank left by a missing street type or number.
    const QString rua = (tipoDeEndereco.trimmed() + u' ' + endereco.trimmed() + u' ' + numero.trimmed()).trimmed();
    const QString texto = cidade.trimmed() + u',' + uf.trimmed() + u',' + rua + u',' + cep.trimmed();
    // every character outside the unreserved set is escaped, so commas and blanks travel as data
    return QStringLiteral("https://www.google.com/maps?q=") + QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

} // namespace cv::registers
