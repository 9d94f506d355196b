/*
 * Turns plain values into the text records of two files, each record being filled by field name
 * from one layout table. The builders hand their values to linha, which produces one finished
 * line, and the small helpers above them strip masks, dots and padding on the way. arquivoSped
 * returns its lines as a list, while escreveArquivoG5 pushes each line to a callback, keeps the
 * running counts its closing records need and returns the participants' faults. Both files share
 * the builders of records 0001, 0100 and 0150; the amounts of the D records come from
 * valoresDoDocumento.
 */
#include "exports/sped/ArquivoSped.h"

#include "platform/text/FixedWidth.h"
#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <cmath>
#include <memory>

namespace cv::exports::sped {

namespace {

using text::RecordWriter;

// The static pointer keeps the layout alive until the program ends, so the returned reference can
// be held by any RecordWriter. The first call does the loading.
const text::FileLayout &layoutSped()
{
    // compiled in; read once, immutable afterwards
    static const std::shared_ptr<const text::FileLayout> l = text::FileLayout::load(QStringLiteral(":/exports/sped/sped.layout"));
    return *l;
}

// 5 March 2024 becomes "05032024"; an invalid date becomes an empty text.
QString data(const QDate &d) { return d.toString(QStringLiteral("ddMMyyyy")); }
QString digitos(const QString &documento) { return shell::TiraMascaraDocumento(documento); }
// The cut comes after ApenasDigitos, so n counts characters of the filtered text and not of the
// stored one.
QString primeiros(const QString &t, int n) { return shell::ApenasDigitos(t.trimmed()).left(n); }
// Only dots go; a hyphen or slash inside the text stays.
QString semPontos(const QString &t) { return QString(t.trimmed()).remove(u'.'); }
QString endereco(const QString &tipo, const QString &e) { return tipo.trimmed() + u' ' + e.trimmed(); }
QString quantia(double v) { return text::floatToStr(v); }

// valores runs before this returns, so callers can capture locals by reference and a counter is
// read as it stands at the call. Without valores, the record carries only what the layout itself
// supplies.
QString linha(const char *registro, const std::function<void(RecordWriter &)> &valores = {})
{
    RecordWriter r(layoutSped(), QString::fromLatin1(registro));
    if (valores)
        valores(r);
    return r.write(QString::fromLatin1(registro));
}

}  // namespace

// Cuts by position, skipping the characters at indexes 2 and 6, so the code must arrive with its
// separators: an undotted "3550308" would come out as "35030". An empty code gives an empty text.
QString municipio(const QString &codigo) { return codigo.mid(0, 2) + codigo.mid(3, 3) + codigo.mid(7, 2); }

QString registro0000Sped(const EmpresaSped &e, const QDate &inicio, const QDate &fim)
{
    return linha("SPED-0000", [&](RecordWriter &r) {
        r.set(u"Inicio", data(inicio)).set(u"Fim", data(fim)).set(u"Nome", e.razaoSocial.trimmed()).set(u"Cnpj", digitos(e.cnpjFilial));
        r.set(u"Uf", e.uf).set(u"Inscricao", semPontos(e.inscricao)).set(u"Municipio", municipio(e.ibgeFilial));
    });
}

QString registro0001() { return linha("0001"); }

QString registro0100(const ContabilistaSped &c)
{
    return linha("0100", [&](RecordWriter &r) {
        r.set(u"Nome", c.nome.trimmed()).set(u"Cpf", digitos(c.cpf)).set(u"Crc", c.crc.trimmed()).set(u"Cnpj", digitos(c.cnpj));
        r.set(u"Cep", primeiros(c.cep, 8)).set(u"Endereco", endereco(c.tipoDeEndereco, c.endereco)).set(u"Numero", c.numero.left(10));
        r.set(u"Complemento", c.complemento.trimmed()).set(u"Bairro", c.bairro.trimmed()).set(u"Fone", primeiros(c.telefone, 10));
        r.set(u"Fax", primeiros(c.fax, 10)).set(u"Email", c.email.trimmed()).set(u"Municipio", municipio(c.ibge));
    });
}

QString registro0110() { return linha("0110"); }
QString registro0111() { return linha("0111"); }

// Unlike the other builders, this one passes its values through untouched: masks must already be
// off and the municipality already in its seven-digit form, without a call to municipio.
QString registro0140(const EstabelecimentoSped &e)
{
    return linha("0140", [&](RecordWriter &r) {
        r.set(u"Cnpj", e.cnpj).set(u"Nome", e.nome).set(u"Uf", e.uf).set(u"Inscricao", e.inscricao).set(u"Municipio", e.municipio);
        r.set(u"InscricaoMunicipal", e.inscricaoMunicipal);
    });
}

// The unmasked document serves as the participant's code and also fills one of two fields by its
// length: 12 characters or more go to Cnpj, fewer to Cpf, and the other stays empty.
// isentoQuandoVazio decides whether a blank registration is written as ISENTO (the G5 file) or
// left blank (the SPED file).
QString registro0150(const ParticipanteSped &p, bool isentoQuandoVazio)
{
    const QString codigo = digitos(p.cnpj);
    return linha("0150", [&](RecordWriter &r) {
        r.set(u"Codigo", codigo).set(u"Nome", p.razaoSocial.trimmed());
        r.set(u"Cnpj", codigo.size() >= 12 ? codigo : QString()).set(u"Cpf", codigo.size() < 12 ? codigo : QString());
        const QString inscricao = semPontos(p.inscricao);
        r.set(u"Inscricao", inscricao.isEmpty() && isentoQuandoVazio ? QStringLiteral("ISENTO") : inscricao);
        r.set(u"Municipio", municipio(p.ibge)).set(u"Endereco", endereco(p.tipoDeEndereco, p.endereco)).set(u"Numero", p.numero.left(10));
        r.set(u"Bairro", p.bairro.trimmed());
    });
}

QStringList arquivoSped(const EmpresaSped &e, const ContabilistaSped &c, const EstabelecimentoSped &estabelecimento, const ParticipanteSped &pagador,
                        const QDate &inicio, const QDate &fim)
{
    return {registro0000Sped(e, inicio, fim), registro0001(), registro0100(c), registro0110(), registro0111(), registro0140(estabelecimento),
            registro0150(pagador, false)};
}

// A factor that is present wins over the document's own percentage, even when it is zero. Stored
// amounts are used only without a factor and with a percentage of exactly 100.
ValoresDoDocumento valoresDoDocumento(const DocumentoG5 &d, std::optional<double> fator)
{
    // The rate is rounded to a whole number before use, so 11.6 counts as 12. It must round to
    // something other than 100, which would make the divisor below zero.
    const double r = std::round(d.aliquota);
    // Finds the tax contained in a price of which v is the net part: with v = 880 and r = 12, 880
    // / 0.88 - 880 = 120.
    const auto icmsDe = [r](double v) { return text::roundMoney(v / ((100.0 - r) / 100.0) - v); };
    ValoresDoDocumento x;
    if (fator) {
        // Here the tax is worked out from the share but not added to it: a freight of 1000 with a
        // factor of 88 gives valor 880 and icms 120.
        x.valor = text::roundMoney(d.freteTotal * *fator / 100.0);
        x.icms = icmsDe(x.valor);
    } else if (d.percentual != 100) {
        const double soma = d.peso + d.valor + d.cat + d.gris + d.pedagio + d.seguro + d.coleta + d.entrega + d.despacho + d.percentualDoFrete +
                            d.pesoExcedente + d.porNota + d.taxas + d.outros + d.ademe;
        // The sum of components is net, so the tax is added afterwards: a sum of 1000 at 88
        // percent gives 880, icms 120 and a final valor of 1000. The tax must be taken before the
        // addition, or it would be computed on itself.
        x.valor = text::roundMoney(soma * d.percentual / 100.0);
        x.icms = icmsDe(x.valor);
        x.valor += x.icms;
    } else {
        x.valor = d.freteTotal;
        x.icms = d.freteIcms;
    }
    return x;
}

// The two checks are independent, so one participant can yield two entries; an empty list means
// neither complained.
QStringList errosDoParticipante(const ParticipanteSped &p)
{
    QStringList erros;
    const QString cnpj = p.cnpj.trimmed(), inscricao = p.inscricao.trimmed();
    if (!shell::ValidaCnpjCpf(cnpj))
        erros << QString::fromUtf8(" CNPJ Inválido ") + cnpj;
    // The comparison is exact after trimming. ISENTO skips the consistency check yet is still
    // listed, as suspect; anything else, a blank included, is checked against the state.
    if (inscricao != QLatin1String("ISENTO")) {
        if (shell::ConsisteInscricaoEstadual(shell::ExtraiDigitos(p.inscricao).trimmed(), p.uf.trimmed()) == 1)
            erros << QString::fromUtf8(" Inscrição inválida CNPJ ") + cnpj + QStringLiteral(" IE ") + inscricao;
    } else {
        erros << QString::fromUtf8(" Inscrição suspeita CNPJ ") + digitos(p.cnpj) + QStringLiteral(" IE ") + inscricao + QStringLiteral(" - UF ") + p.uf;
    }
    return erros;
}

QStringList escreveArquivoG5(const ConteudoG5 &c, const SaidaG5 &saida)
{
    QStringList erros;
    int bloco0 = 0, blocoD = 0;
    // A null contador marks lines left out of the running counts; they are added as constants
    // further down. Counting goes on even when no line callback is set.
    const auto escreve = [&](const QString &l, int *contador) {
        if (contador)
            ++*contador;
        if (saida.linha)
            saida.linha(l);
    };
    const auto passo = [&] {
        if (saida.passo)
            saida.passo();
    };
    const EmpresaSped &e = c.empresa;
    escreve(linha("G5-0000",
                  [&](RecordWriter &r) {
                      r.set(u"Inicio", data(c.inicio)).set(u"Fim", data(c.fim)).set(u"Nome", e.razaoSocial.trimmed()).set(u"Cnpj", digitos(e.cnpjFilial));
                      r.set(u"Uf", e.uf).set(u"Inscricao", semPontos(e.inscricao)).set(u"Municipio", municipio(e.ibgeFilial));
                  }),
            &bloco0);
    escreve(registro0001(), &bloco0);
    escreve(linha("0005",
                  [&](RecordWriter &r) {
                      r.set(u"Fantasia", e.fantasia.trimmed()).set(u"Cep", primeiros(e.cep, 8)).set(u"Endereco", endereco(e.tipoDeEndereco, e.endereco));
                      r.set(u"Numero", e.numero.left(10)).set(u"Bairro", e.bairro.trimmed()).set(u"Fone", primeiros(e.fone, 11)).set(u"Email", e.email.trimmed());
                  }),
            &bloco0);
    escreve(registro0100(c.contabilista), &bloco0);
    // Faults are only collected: a participant with faults still gets its record.
    for (const ParticipanteSped &p : c.participantes) {
        erros << errosDoParticipante(p);
        escreve(registro0150(p, true), &bloco0);
        passo();
    }
    // The + 1 is this closing line itself. With two participants, bloco0 is 6 (0000, 0001, 0005,
    // 0100 and two 0150) and the record says 7. It has to be built before the 4 is added below.
    const QString fechaBloco0 = linha("0990", [&](RecordWriter &r) { r.set(u"Linhas", QString::number(bloco0 + 1)); });
    escreve(fechaBloco0, nullptr);
    for (const char *r : {"C001", "C990", "A001", "A990"})
        escreve(linha(r), nullptr);
    // Brings the C and A lines into the total for 9999 only.
    bloco0 += 4;
    escreve(linha("D001"), &blocoD);
    for (const DocumentoG5 &d : c.documentos) {
        const ValoresDoDocumento x = valoresDoDocumento(d, c.fator);
        // Formatted once, so the records of this document repeat identical amounts.
        const QString v = quantia(x.valor), i = quantia(x.icms);
        const QString numero = shell::IncrementaComZeros(d.conhecimento.trimmed(), 0, 9);
        escreve(linha("D100",
                      [&](RecordWriter &r) {
                          r.set(u"Destinatario", digitos(d.cnpjDestinatario));
                          // Any situation other than this exact text, a blank one included, gets
                          // "02".
                          r.set(u"Situacao", d.situacao.trimmed() == QLatin1String("DOCUMENTO IMPRESSO") ? QStringLiteral("00") : QStringLiteral("02"));
                          r.set(u"Numero", numero).set(u"Emissao", data(d.emissao)).set(u"Valor", v).set(u"Icms", i);
                          r.set(u"Frete", d.cifFob.trimmed() == QLatin1String("CIF") ? QStringLiteral("0") : QStringLiteral("2"));
                      }),
                &blocoD);
        escreve(linha("D101",
                      [&](RecordWriter &r) {
                          // Both contributions are taken on the full value, ICMS included, and
                          // rounded separately: a rate of 1.65 on 1000 gives 16.50.
                          r.set(u"Valor", v).set(u"Pis", quantia(c.pis)).set(u"ValorDoPis", quantia(text::roundMoney(x.valor * c.pis / 100.0)));
                          r.set(u"Cofins", quantia(c.cofins)).set(u"ValorDoCofins", quantia(text::roundMoney(x.valor * c.cofins / 100.0)));
                      }),
                &blocoD);
        escreve(linha("D130",
                      [&](RecordWriter &r) {
                          r.set(u"Consignatario", digitos(d.cnpjConsignatario)).set(u"Redespacho", digitos(d.cnpjRedespacho));
                          r.set(u"Indicador", d.cnpjRedespacho.trimmed().isEmpty() ? QStringLiteral("0") : QStringLiteral("9"));
                          r.set(u"MunicipioDeOrigem", municipio(d.ibgeRemOriginal)).set(u"MunicipioDeDestino", municipio(d.ibgeDestinatario));
                          r.set(u"ValorSemIcms", quantia(x.valor - x.icms)).set(u"Coleta", quantia(d.coleta)).set(u"Despacho", quantia(d.despacho));
                          r.set(u"Pedagio", quantia(d.pedagio)).set(u"Outros", quantia(d.outros)).set(u"Valor", v);
                      }),
                &blocoD);
        const QString d160 = linha("D160", [&](RecordWriter &r) {
            const auto inscricao = [](const QString &t) { return semPontos(t).isEmpty() ? QStringLiteral("ISENTO") : semPontos(t); };
            r.set(u"Remetente", digitos(d.cnpjRemetente)).set(u"InscricaoDoRemetente", inscricao(d.inscricaoRemetente));
            r.set(u"MunicipioDeOrigem", municipio(d.ibgeRemOriginal)).set(u"Destinatario", digitos(d.cnpjDestinatario));
            r.set(u"InscricaoDoDestinatario", inscricao(d.inscricaoDestinatario));
            // The flag decides, not an empty code: when it is set, the sender's municipality
            // stands in for the recipient's.
            r.set(u"MunicipioDeDestino", municipio(d.ibgeDestinatarioNulo ? d.ibgeRemetente : d.ibgeDestinatario));
        });
        // The same line goes out once per invoice, ahead of all the D162 lines. A document without
        // invoices gets neither record; one with three adds 4 + 3 + 3 = 10 to blocoD.
        for (qsizetype k = 0; k < d.notas.size(); ++k)
            escreve(d160, &blocoD);
        for (const NotaG5 &n : d.notas)
            escreve(linha("D162",
                          [&](RecordWriter &r) {
                              // An invoice has no date of its own here, so it takes the
                              // document's.
                              r.set(u"Numero", shell::IncrementaComZeros(n.notaFiscal.trimmed(), 0, 9)).set(u"Emissao", data(d.emissao));
                              r.set(u"Valor", quantia(n.valor)).set(u"Volumes", QString::number(n.volumes)).set(u"Peso", quantia(n.peso));
                          }),
                    &blocoD);
        escreve(linha("D190",
                      [&](RecordWriter &r) {
                          r.set(u"Cfop", d.classeCfop.trimmed() + d.cfop.trimmed()).set(u"Aliquota", quantia(d.aliquota)).set(u"Valor", v);
                          r.set(u"Icms", i);
                      }),
                &blocoD);
        passo();
    }
    escreve(linha("D990", [&](RecordWriter &r) { r.set(u"Linhas", QString::number(blocoD + 1)); }), nullptr);
    for (const char *r : {"E001", "E990", "F001", "F990", "G001", "G990", "H001", "H990", "1001", "1990", "9001", "9990"})
        escreve(linha(r), nullptr);
    // The 15 covers the uncounted lines: 0990, D990, the twelve just above and 9999 itself. Two
    // participants and one document with three invoices give 10 + 11 + 15 = 36. Adding or dropping
    // a line written with nullptr means changing this constant or the 4 above.
    escreve(linha("9999", [&](RecordWriter &r) { r.set(u"Linhas", QString::number(bloco0 + blocoD + 15)); }), nullptr);
    return erros;
}

}  // namespace cv::exports::sped
