/*
 * Turns plain rows into the lines of one accounting import file. escreveArquivo drives the work:
 * header, participants, bills, invoices, then the trailer with the line count, each handed to the
 * caller's function as it is built. The version given to ArquivoFortes picks the layout table and
 * the branch taken in the line builders, and the installation settles some record names and
 * values. The builders fill named fields of a record writer and turn it into text. The writers are
 * cached in the object, so even a const call changes shared state and one object must not serve
 * two threads at once.
 */
#include "exports/fortes/ArquivoFortes.h"

#include "exports/Instalacao.h"
#include "platform/text/FixedWidth.h"
#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <cmath>
#include <memory>

namespace cv::exports::fortes {

namespace {

using text::RecordWriter;

// The first call loads the three layouts, whichever version asked, because the statics stand ahead
// of the choice. They live until the program ends, so the returned reference stays valid for the
// writers built on it.
const text::FileLayout &layoutDe(Versao v)
{
    // compiled in; read once, immutable afterwards
    static const std::shared_ptr<const text::FileLayout> v82 = text::FileLayout::load(QStringLiteral(":/exports/fortes/fortes82.layout"));
    static const std::shared_ptr<const text::FileLayout> v55 = text::FileLayout::load(QStringLiteral(":/exports/fortes/fortes55.layout"));
    static const std::shared_ptr<const text::FileLayout> v36 = text::FileLayout::load(QStringLiteral(":/exports/fortes/fortes36.layout"));
    return v == Versao::V82 ? *v82 : v == Versao::V55 ? *v55 : *v36;
}

// The comparison is exact once the blanks are trimmed: " SIM " passes, "Sim" does not.
bool ehSim(const QString &t) { return t.trimmed() == QLatin1String("SIM"); }
bool simplesNacional(const QString &regime) { return regime.trimmed() == QLatin1String("SIMPLES NACIONAL"); }

// Characters 3-8 of a bill's or an invoice's number.
QString numeroDoDocumento(const QString &n) { return n.mid(2, 6); }
// Characters 5-12 of a client code (the file's eight), or 4-12 (nine).
QString codigoDe(const QString &codigo, int caracteres) { return codigo.mid(12 - caracteres, caracteres); }

// "000.00" through the file's point, cut to five characters: 12 gives "012.0".
QString aliquotaDe(double aliquota) { return text::formatFloat(u"000.00", aliquota, text::kPoint).left(5); }

// Short parts are padded, so the result has four characters: class "5" and code "353" give "5353",
// and two blank values give four spaces.
QString cfopDe(const ConhecimentoFortes &b)
{
    return b.classeCfop.left(1).leftJustified(1, u' ') + b.cfop.left(3).leftJustified(3, u' ');
}

// Field 18 of the 82 participant: the first six characters read as a whole number, at least six
// digits; "0" when they are not one.
QString numeroDaCasa(const QString &numero)
{
    // An increment of 0 leaves the value alone, so the call serves for its conversion check and
    // zero padding: "45" becomes "000045", while "S/N" raises the conversion error and becomes
    // "0".
    try {
        return shell::IncrementaComZeros(numero.left(6), 0, 6);
    } catch (const shell::ErroDeConversao &) {
        return QStringLiteral("0");
    }
}

QString cepDe(const QString &cep) { return cep.trimmed().isEmpty() ? QString() : cep.left(8); }

} // namespace

QString erroDeCidadeSemIbge(const ClienteFortes &c)
{
    return QStringLiteral("CNPJ ") + c.cnpj.trimmed() + QStringLiteral(" - Cidade ")
           + (c.cidade + u'-' + c.uf + QString::fromUtf8(" com código de IBGE inválido")).trimmed();
}

// Where neither installation rule applies, the bill's stored freight and ICMS pass through.
// Elsewhere the ICMS is worked out again from the chosen value and the bill's rate. With the table
// in use, freight 1000.00, a band value of 800.00 and rate 12 give 800.00 and 96.00; if the payer
// is under LUCRO REAL they give 1000.00 and 120.00.
ValorEIcms valorEIcms(const ParametrosFortes &p, const ConhecimentoFortes &b)
{
    ValorEIcms r;
    const bool regra = instalacao::fortesComTabelaDeValores(p.instalacao) || instalacao::daJlm(p.instalacao);
    if (!regra) {
        // elsewhere the bill's own values, as the layout-55 file writes them
        r.valor = b.freteTotal;
        r.icms = b.freteIcms;
        return r;
    }
    r.valor = b.freteTotal;
    // The ticked box is not enough, the installation must also be one that has the table. Setting
    // semFaixa inside this test lets the caller tell "no band found" from "table not asked for".
    if (p.usarTabela && instalacao::fortesComTabelaDeValores(p.instalacao)) {
        const std::optional<double> faixa = exports::valorDaFaixa(p.faixas, b.freteTotal);
        if (faixa)
            r.valor = *faixa;
        r.semFaixa = !faixa;
    }
    // Tested after the table, so that the payer's regime overrides a band already found.
    if (b.regimeDoPagador.trimmed() == QLatin1String("LUCRO REAL"))
        r.valor = b.freteTotal;
    // Value and rate are rounded before they are multiplied; the product itself is not rounded
    // here.
    r.icms = text::roundMoney(r.valor) * text::roundMoney(b.aliquota) / 100.0;
    return r;
}

// Members are initialised in declaration order and m_p comes before the flags, so these read the
// copy already moved in; taking them from `parametros` would read a moved-from object. The body
// loads the layouts at construction instead of at the first line.
ArquivoFortes::ArquivoFortes(Versao versao, ParametrosFortes parametros)
    : m_versao(versao), m_p(std::move(parametros)), m_jlm(instalacao::daJlm(m_p.instalacao)),
      m_tabela(instalacao::fortesComTabelaDeValores(m_p.instalacao)), m_cte(ehSim(m_p.optanteCte))
{
    layoutDe(versao);
}

// A second call for the same record wipes what the first one filled in, so a caller must write its
// line before asking for that record again. The vector holds shared pointers, so a reference
// already given out survives when a new entry makes the vector grow.
text::RecordWriter &ArquivoFortes::escritor(QStringView registro) const
{
    for (auto &[nome, w] : m_escritores)
        if (nome == registro) {
            // Without this, a field set for the previous line would reappear in a line that leaves
            // it unset.
            w->clear();
            return *w;
        }
    m_escritores.emplace_back(registro.toString(), std::make_shared<RecordWriter>(layoutDe(m_versao), registro));
    return *m_escritores.back().second;
}

QString ArquivoFortes::cabecalho() const
{
    // Must agree with the test in TelaFortes::parametrosDoArquivo, which demands the firm's code
    // for these same installations; a wider test here would write CAB-EMPRESA with a blank code.
    const bool comEmpresa = m_versao == Versao::V82 && (m_jlm || m_tabela);
    RecordWriter &w = escritor(comEmpresa ? u"CAB-EMPRESA" : u"CAB");
    w.setDate(u"Hoje", m_p.hoje).setDate(u"Inicio", m_p.inicio).setDate(u"Fim", m_p.fim);
    switch (m_versao) {
    case Versao::V82:
        w.set(u"Livro", m_jlm ? QStringLiteral("SAIDAS (CTE)") : QStringLiteral("SAIDAS (CTRC)"));
        if (comEmpresa)
            w.set(u"CodigoDaEmpresa", m_p.codigoDaEmpresa.trimmed());
        break;
    case Versao::V55: w.set(u"RazaoSocial", m_p.razaoSocial.trimmed()); break;
    case Versao::V36:
        // This layout takes the period twice, as the date fields set above and as dd/MM/yyyy text.
        w.set(u"RazaoSocial", m_p.razaoSocial.trimmed())
            .set(u"InicioTexto", m_p.inicio.toString(QStringLiteral("dd/MM/yyyy")))
            .set(u"FimTexto", m_p.fim.toString(QStringLiteral("dd/MM/yyyy")));
        break;
    }
    return w.write(u"cabeçalho");
}

// A client without an IBGE code still gets its line, with that field blank. An "ISENTO"
// registration is told in two ways: 82 blanks the registration and marks it in TipoDeInscricao,
// the other layouts keep the word and set Isento to "S".
QString ArquivoFortes::participante(const ClienteFortes &c, QString *erro) const
{
    RecordWriter &w = escritor(u"PAR");
    const QString inscricao = c.inscricao.trimmed();
    const bool isento = inscricao == QLatin1String("ISENTO");
    const bool semIbge = c.codigoIbge.trimmed().isEmpty();
    w.set(u"Cep", cepDe(c.cep)).set(u"Ibge", semIbge ? QString() : c.codigoIbge);
    switch (m_versao) {
    case Versao::V82:
        // For TipoDeInscricao "ISENTO" is tested first and wins over the document. Otherwise the
        // length of the stored document decides, mask included: a masked CPF has 14 characters and
        // gives "3", a masked CNPJ has 18 and gives "1".
        w.set(u"Codigo", codigoDe(c.codigo, 9))
            .set(u"RazaoSocial", c.razaoSocial.trimmed())
            .set(u"Uf", c.uf.left(2))
            .set(u"Cnpj", shell::TiraMascaraDocumento(c.cnpj).trimmed())
            .set(u"Inscricao", isento ? QString() : inscricao)
            .set(u"Endereco", c.endereco.trimmed())
            .set(u"Numero", numeroDaCasa(c.numero))
            .set(u"Complemento", c.complemento.left(20).trimmed())
            .set(u"Bairro", c.bairro.trimmed().left(50))
            .set(u"TipoDeInscricao", isento ? QStringLiteral("2") : c.cnpj.trimmed().size() <= 14 ? QStringLiteral("3") : QStringLiteral("1"));
        if (semIbge && erro)
            *erro = erroDeCidadeSemIbge(c);
        break;
    case Versao::V55:
        w.set(u"Codigo", codigoDe(c.codigo, 8))
            .set(u"RazaoSocial", c.razaoSocial.trimmed())
            .set(u"Uf", c.uf.left(2))
            .set(u"Cnpj", shell::TiraMascaraDocumento(c.cnpj).trimmed())
            .set(u"Inscricao", inscricao)
            .set(u"Endereco", c.endereco.trimmed())
            .set(u"Numero", c.numero.left(6))
            .set(u"Bairro", c.bairro.trimmed())
            .set(u"Isento", isento ? QStringLiteral("S") : QStringLiteral("N"));
        break;
    case Versao::V36:
        // The texts go in as stored, without the trimming the other two layouts give the name,
        // registration and address.
        w.set(u"Codigo", codigoDe(c.codigo, 8))
            .set(u"RazaoSocial", c.razaoSocial)
            .set(u"Uf", c.uf)
            .set(u"Cnpj", shell::TiraMascaraDocumento(c.cnpj))
            .set(u"Inscricao", c.inscricao)
            .set(u"Endereco", c.endereco)
            .set(u"Numero", c.numero)
            .set(u"Bairro", c.bairro)
            .set(u"Isento", isento ? QStringLiteral("S") : QStringLiteral("N"));
        break;
    }
    return w.write(c.cnpj);
}

// A cancelled bill has its own record, and what it still carries depends on the version: 82 leaves
// out parties and freight, 55 keeps the parties, 36 keeps the parties, freight, base, rate and
// CFOP.
QString ArquivoFortes::documento(const ConhecimentoFortes &b, QString *erro) const
{
    const bool cancelado = b.cancelado();
    RecordWriter &w = escritor(cancelado ? u"CTC-CANCELADO" : u"CTC");
    const QString numero = numeroDoDocumento(b.conhecimento);
    // the bill's number names the line in an error: no text is built for the lines that pass
    const QStringView quem = b.conhecimento;
    w.set(u"Numero", numero).setDate(u"Emissao", b.emissao);
    const auto partes = [&] {
        w.set(u"Remetente", codigoDe(b.remetenteCodigo, 8)).set(u"Destinatario", codigoDe(b.destinatarioCodigo, 8));
    };
    if (m_versao == Versao::V82) {
        w.set(u"Estabelecimento", m_p.estabelecimento.trimmed())
            .set(u"Especie", m_cte ? QStringLiteral("CTE") : QStringLiteral("CTRC"))
            .set(u"Aidf", b.aidf.trimmed())
            .set(u"Serie", m_cte ? QStringLiteral("1") : m_p.serieFortes.trimmed())
            .set(u"Dacte", m_cte ? b.dacte.trimmed() : QString());
        const ValorEIcms v = valorEIcms(m_p, b);
        if (v.semFaixa && erro)
            *erro = QString::fromUtf8("Conhecimento %1 com frete %2 fora das faixas da Tabela: gravado com o frete total")
                        .arg(b.conhecimento.trimmed(), text::formatFloat(u"###,##0.00", b.freteTotal));
        QString linha;
        if (!cancelado) {
            const bool sn = simplesNacional(b.regimeDoPagador);
            // At JLM a payer under SIMPLES NACIONAL moves the whole value to the exempt field:
            // freight 500.00 gives ValorTributado 0, ValorIsento 500.00 and a blank rate.
            // Elsewhere the same payer keeps the value and rate in the taxed fields, and the
            // regime shows in Cst, Situacao and Simples.
            const bool jlmSn = m_jlm && sn;
            partes();
            w.set(u"CifFob", b.cifFob.left(1))
                .set(u"Cfop", cfopDe(b))
                .setNumber(u"Valor", v.valor)
                .setNumber(u"ValorTributado", jlmSn ? 0.0 : v.valor)
                .set(u"Aliquota", jlmSn ? QString() : aliquotaDe(b.aliquota))
                .setNumber(u"ValorIsento", jlmSn ? v.valor : 0.0)
                .set(u"UfRem", b.ufRem.left(2))
                .set(u"IbgeRem", b.ibgeRem.trimmed().isEmpty() ? QString() : b.ibgeRem)
                .set(u"UfDes", b.ufDes.left(2))
                .set(u"IbgeDes", b.ibgeDes.trimmed().isEmpty() ? QString() : b.ibgeDes)
                .setInteger(u"Volumes", b.volumes)
                .set(u"Cst", sn ? QStringLiteral("41") : QStringLiteral("00"))
                .set(u"Situacao", sn ? QStringLiteral("08") : QStringLiteral("01"))
                .set(u"Simples", sn ? QStringLiteral("306") : QString());
            if (jlmSn)
                w.set(u"Icms", QString());
            else
                w.setNumber(u"Icms", v.icms);
        }
        linha = w.write(quem);
        // The closing record is joined to the bill's text, for cancelled bills too, so
        // escreveArquivo hands over and counts the pair as one line.
        if (m_jlm)
            linha += escritor(u"CTC-FIM-JLM").write(quem);
        return linha;
    }
    partes();
    if (!cancelado || m_versao == Versao::V36) {
        w.set(u"CifFob", b.cifFob.left(1)).setNumber(u"FreteTotal", b.freteTotal).setNumber(u"Base", b.freteBase)
            .set(u"Aliquota", aliquotaDe(b.aliquota));
        // Layout 55 takes class and code together in one field of four characters, layout 36 in
        // two fields.
        if (m_versao == Versao::V55)
            w.set(u"Cfop", cfopDe(b));
        else
            w.set(u"Classe", b.classeCfop.left(1)).set(u"Cfop", b.cfop.left(3));
    }
    if (!cancelado) {
        w.setNumber(u"Icms", b.freteIcms)
            .set(u"UfRem", b.ufRem.left(2))
            .set(u"IbgeRem", b.ibgeRem.trimmed().isEmpty() ? QString() : b.ibgeRem)
            .set(u"UfDes", b.ufDes.left(2))
            .set(u"IbgeDes", b.ibgeDes.trimmed().isEmpty() ? QString() : b.ibgeDes)
            .setInteger(u"Volumes", b.volumes);
    }
    return w.write(quem);
}

// In 82 a branch with CT-e writes the invoice's own key, padded with blanks to 44 characters;
// other branches write 44 zeros in its place.
QString ArquivoFortes::nota(const NotaFortes &n) const
{
    RecordWriter &w = escritor(u"NCT");
    w.set(u"Nota", numeroDoDocumento(n.notaFiscal)).setDate(u"Emissao", n.emissao).setNumber(u"Valor", n.valor);
    if (m_versao == Versao::V82)
        w.set(u"Especie", m_cte ? QStringLiteral("NFE") : QStringLiteral("NF1"))
            .set(u"Chave", m_cte ? n.danfe.trimmed().leftJustified(44, u' ') : QString(44, u'0'));
    return w.write(n.notaFiscal);
}

QString ArquivoFortes::fim(int linhas) const
{
    RecordWriter &w = escritor(u"TRA");
    w.setInteger(u"Linhas", linhas);
    return w.write(u"trailer");
}

// With 2 clients, 3 bills and 4 invoices, `linha` is called 11 times, `passo` 9 times (not for
// header and trailer), and the result is 11.
int escreveArquivo(const ArquivoFortes &arquivo, const DadosFortes &dados, const std::function<void(const QString &)> &linha,
                   const std::function<void()> &passo, QStringList *erros)
{
    int linhas = 0;
    const auto escreve = [&](const QString &l, bool comPasso) {
        linha(l);
        ++linhas;
        if (comPasso && passo)
            passo();
    };
    const auto anota = [&](const QString &erro) {
        if (erros && !erro.isEmpty())
            *erros << erro;
    };
    escreve(arquivo.cabecalho(), false);
    for (const ClienteFortes &c : dados.clientes) {
        QString erro;
        escreve(arquivo.participante(c, &erro), true);
        anota(erro);
    }
    const bool notasAposCadaUm = arquivo.versao() == Versao::V82;
    for (qsizetype i = 0; i < dados.conhecimentos.size(); ++i) {
        QString erro;
        escreve(arquivo.documento(dados.conhecimentos[i], &erro), true);
        anota(erro);
        // value(i) gives an empty list for an index past the end, so a bill without an entry is
        // simply written without invoices.
        if (notasAposCadaUm)
            for (const NotaFortes &n : dados.notasDoConhecimento.value(i))
                escreve(arquivo.nota(n), true);
    }
    if (!notasAposCadaUm)
        for (const NotaFortes &n : dados.notas)
            escreve(arquivo.nota(n), true);
    // The trailer counts itself, and escreve has not yet added it when the argument is worked out,
    // hence the 1.
    escreve(arquivo.fim(linhas + 1), false);
    return linhas;
}

} // namespace cv::exports::fortes
