/*
 * Turns the recipients of an imported NOTFIS file into freight bills through three remote calls.
 * Validation walks sender, recipients, invoices and the invoices' parties, registers the clients
 * it can and marks the situation in each record it reaches. Correction rewrites a party's city and
 * state but leaves its situation alone, so validation has to run again before generation accepts
 * it. Generation builds one recipient's bill with conhecimentoDoNotfis, which works on records in
 * memory and on look-ups handed to it as functions, then stores it and writes its key back in the
 * recipient's row. The steps share nothing but the file's tables and the client register.
 */
#include "edi/server/ConhecimentoDoNotfis.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "edi/Instalacao.h"
#include "edi/RegrasDaInstalacao.h"
#include "edi/import/LeituraEdi.h"
#include "edi/server/ServidorEdi.h"
#include "platform/data/Provider.h"

#include <cmath>

namespace cv::edi::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// Being noreturn, it can end a function that owes a value, as registroNotfis does.
[[noreturn]] void recusaNotfis(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

// A column the record lacks reads as empty text here, and as zero in campoValor, with no error: a
// misspelt name goes unnoticed.
QString campoTexto(const RegistroNotfis &r, const char *coluna) { return r.value(QString::fromLatin1(coluna).toLower()).toString(); }
double campoValor(const RegistroNotfis &r, const char *coluna) { return r.value(QString::fromLatin1(coluna).toLower()).toDouble(); }

// A party record's CNPJ: the sender's in its second column, every other party's in its third.
const char *colunaDoCnpj(const QString &registro) { return registro == u"311" ? "C02Cnpj" : "C03Cnpj"; }

}  // namespace

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
qint64 volumesInteiros(double volumes) { return qint64(std::nearbyint(volumes)); }

// Amounts are summed over all the invoices, while whatever a bill holds once (delivery place,
// payer, freight condition, goods, plate) comes from the first invoice. It touches no database
// itself: what it can't read in the records it asks of q.
ConhecimentoRecebido conhecimentoDoNotfis(const DestinatarioDoNotfis &d, const ColetaDoNotfis &coleta, bool paraRedespacho,
                                          const FilialDoNotfis &f, const ConsultasDoNotfis &q)
{
    ConhecimentoRecebido k;
    k.filial = f.filial;
    k.empresa = f.empresa;
    k.usuario = f.usuario;
    k.nomeDoDestinatario = campoTexto(d.r312, "C02RazaoSocial").trimmed();
    k.cnpjRemetente = campoTexto(d.r311, "C02Cnpj").trimmed();
    // With no invoices this is an empty record: the totals stay at zero, the condition reads blank
    // and the bill comes out FOB, paid by the recipient.
    const NotaDoNotfis primeira = d.notas.isEmpty() ? NotaDoNotfis{} : d.notas.first();
    double volumes = 0;
    for (const NotaDoNotfis &n : d.notas) {
        volumes += campoValor(n.r313, "C13Volumes");
        k.peso += campoValor(n.r313, "C15Peso");
        k.valorDaNota += campoValor(n.r313, "C14ValorDaNota");
        k.metragemCubica += campoValor(n.r313, "C16PesoCubado");
        k.fretePeso += campoValor(n.r313, "C23ValorDoFretePeso");
        k.freteValor += campoValor(n.r313, "C24ValorDoFreteValor");
        k.freteTaxas += campoValor(n.r313, "C25ValorTotalDasTaxas");
        k.freteTotal += campoValor(n.r313, "C26ValorTotalDoFrete");
    }
    // Rounded once, after the sum, while each invoice line further down rounds its own: two
    // invoices of 1.4 give 3 here and 1 on each line.
    k.volumes = volumesInteiros(volumes);
    // A sum of 0.5 in C16PesoCubado gives a cubed weight of 150.
    k.pesoCubado = k.metragemCubica * 300;

    // The first invoice's 316 record, when there is one, is the delivery place whatever
    // paraRedespacho says; that flag only changes the recipient's CNPJ. Both branches are const
    // objects that outlive the reference, so nothing is copied.
    const RegistroNotfis &lugar = primeira.r316 ? *primeira.r316 : d.r312;
    const QString ufDeEntrega = campoTexto(lugar, "C10Estado").trimmed();
    const QString cidadeDeEntrega = campoTexto(lugar, "C07Cidade").trimmed();
    k.cepParaSetorizar = campoTexto(lugar, "C08Cep").left(8);
    // Empty when the city isn't found, which the same-city test below has to allow for.
    k.localDeEntrega = q.codigoDaCidade(ufDeEntrega, cidadeDeEntrega).left(6);
    k.localDeColeta = coleta.codigoDaCidade.left(6);

    // The branch's company name decides between two kinds of bill: one that waits to be grouped,
    // with a fixed series and always under ICMS, and one that waits to be printed, whose series
    // decides its tax.
    const bool agrupar = instalacao::conhecimentoComoNotaParaAgrupar(f.nomeFantasia);
    if (agrupar) {
        k.serie = QStringLiteral("NF");
        k.servico = QStringLiteral("01");
        // The position in raizes carries the meaning: a sender matching the first entry gets
        // service 07, one matching the second gets 06, any other keeps 01. Reordering the rule's
        // values changes the service of new bills.
        if (f.raizes.size() > 0 && cnpjNaRegra(f.raizes.mid(0, 1), k.cnpjRemetente))
            k.servico = QStringLiteral("07");
        else if (f.raizes.size() > 1 && cnpjNaRegra(f.raizes.mid(1, 1), k.cnpjRemetente))
            k.servico = QStringLiteral("06");
        k.tipoDeDocumento = QStringLiteral("ICMS");
        k.dataDeEmissao = f.hoje;
        k.situacaoDaImpressaoDoCtrc = QStringLiteral("AGUARDANDO AGRUPAR");
    } else {
        // A series of blanks counts as none and gives UNI; a longer one is cut to four characters.
        k.serie = f.serieCtrc.trimmed().isEmpty() ? QStringLiteral("UNI") : f.serieCtrc.trimmed().left(4);
        k.servico = QStringLiteral("01");
        if (f.notaFiscalServico.left(3) == u"SIM") {
            // Without the empty test, two cities that were not found would compare equal and turn
            // the bill into NFST.
            const bool mesmaCidade = !k.localDeColeta.isEmpty() && k.localDeColeta == k.localDeEntrega;
            // Here the names are compared as text, not the codes. The collection city arrives in
            // capitals from geraConhecimentoNotfis, so a 316 record in small letters doesn't
            // match.
            const bool redespachoNaColeta = primeira.r316 && campoTexto(*primeira.r316, "C07Cidade").trimmed() == coleta.cidade.trimmed()
                                            && campoTexto(*primeira.r316, "C10Estado").trimmed() == coleta.uf.trimmed();
            if (mesmaCidade || redespachoNaColeta)
                k.serie = QStringLiteral("NFST");
        }
        // The tax follows the series, so it must be settled after the NFST choice. UNI and B1 give
        // ICMS; NFST, or any other series of the branch, gives ISS.
        k.tipoDeDocumento = (k.serie == u"UNI" || k.serie == u"B1") ? QStringLiteral("ICMS") : QStringLiteral("ISS");
        k.situacaoDaImpressaoDoCtrc = QStringLiteral("AGUARDANDO IMPRESSAO");
    }
    // ICMS depends on the pair of states, collection to delivery, and ISS on the delivery city
    // alone. Only one of the two rates is looked up.
    if (k.tipoDeDocumento != u"ISS")
        k.aliquotaIcms = q.aliquotaIcms(coleta.uf.trimmed(), ufDeEntrega);
    else
        k.aliquotaIss = q.aliquotaIss(ufDeEntrega, cidadeDeEntrega);
    // Has to come after the look-ups, which would otherwise put a rate back. It needs all three:
    // the company's rule, a branch in BA and a sender matching the first root.
    if (instalacao::semImpostoNaBahiaParaARaiz(f.nomeFantasia) && f.uf.trimmed() == u"BA"
        && cnpjNaRegra(f.raizes.mid(0, 1), k.cnpjRemetente))
        k.aliquotaIcms = k.aliquotaIss = 0;

    const QString destinatario = campoTexto(d.r312, "C03Cnpj").trimmed();
    const QString cnpjRedespacho = primeira.r316 ? campoTexto(*primeira.r316, "C03Cnpj").trimmed() : QString();
    // A redispatch without a CNPJ leaves the file's recipient in place. The name in
    // nomeDoDestinatario and the payer below keep to the 312 record even when the redispatch takes
    // over here.
    k.cnpjDestinatario = paraRedespacho && !cnpjRedespacho.isEmpty() ? cnpjRedespacho : destinatario;
    const QString condicao = campoTexto(primeira.r313, "C07CondicaoDoFrete").trimmed();
    const QString cnpjPagador = primeira.r317 ? campoTexto(*primeira.r317, "C03Cnpj").trimmed() : QString();
    // The 317 party pays when it has a CNPJ; failing that, the sender under condition C and the
    // 312 recipient under any other. CIF or FOB looks at the condition alone, so a bill with
    // condition C and a 317 payer is CIF although the sender doesn't pay.
    k.cnpjResponsavelPeloFrete = !cnpjPagador.isEmpty() ? cnpjPagador : condicao == u"C" ? k.cnpjRemetente : destinatario;
    k.cifFob = condicao == u"C" ? QStringLiteral("CIF") : QStringLiteral("FOB");
    k.natureza = campoTexto(primeira.r313, "C11Natuareza").trimmed();
    k.especie = campoTexto(primeira.r313, "C12Especie").trimmed();
    const QString placa = campoTexto(primeira.r313, "C21PlacaVeiculo");
    // The hyphen goes after the third character of the untrimmed field: ABC1234 becomes ABC-1234,
    // and anything past the seventh character is dropped.
    if (!placa.trimmed().isEmpty())
        k.placaDoVeiculo = placa.left(3) + u'-' + placa.mid(3, 4);
    // Asks for the payer's classification, so the payer must be settled first. A payer with none
    // gets 354, while a client registered by situacaoDaParte carries 353.
    const QString classificacao = q.classificacaoFiscal(k.cnpjResponsavelPeloFrete).trimmed();
    k.cfop = classificacao.isEmpty() ? QStringLiteral("354") : classificacao.left(4);
    // Class 5 is for carriage within one state and 6 for carriage between states, judged from
    // collection to delivery and not from the parties' addresses.
    k.classeCfop = coleta.uf.trimmed() == ufDeEntrega ? QStringLiteral("5") : QStringLiteral("6");
    // A file that brings no freight values leaves the bill waiting for the calculation.
    k.situacaoDoCalculoDoFrete = k.freteTotal > 0 ? QStringLiteral("FRETE CALCULADO") : QStringLiteral("AGUARDANDO CALCULO");
    if (f.uf.trimmed() == u"BA")
        k.observacao = QStringLiteral("SUBSTITUICAO TRIBUTARIA - RICMS-BA, ART. 382");

    // Each line is filed under the sender's CNPJ, and the invoice's number and series go as the
    // record holds them, untrimmed.
    for (const NotaDoNotfis &n : d.notas)
        k.notas.append(NotaRecebida{k.cnpjRemetente, campoTexto(n.r313, "C09NumeoDaNotaFiscal"), campoTexto(n.r313, "C08SerieDaNotaFiscal"),
                                    volumesInteiros(campoValor(n.r313, "C13Volumes")), campoValor(n.r313, "C15Peso"),
                                    campoValor(n.r313, "C14ValorDaNota")});
    // The redispatch data is kept on the bill even when the redispatch is not its recipient.
    if (primeira.r316) {
        const RegistroNotfis &r = *primeira.r316;
        RedespachoRecebido rd;
        rd.empresa = campoTexto(r, "C02RazaoSocial");
        rd.endereco = campoTexto(r, "C05Endereco");
        rd.bairro = campoTexto(r, "C06Bairro");
        rd.cidade = campoTexto(r, "C07Cidade");
        rd.uf = campoTexto(r, "C10Estado");
        rd.cep = campoTexto(r, "C08Cep");
        rd.fone = campoTexto(r, "C12Fone");
        k.redespacho = rd;
    }
    return k;
}

namespace {

// An unknown code is refused here, so the callers use the result without testing it.
const RegistroEdi &registroNotfis(const QString &codigo)
{
    for (const RegistroEdi &r : registrosDoTipo(QStringLiteral("NOTFIS")))
        if (r.codigo == codigo)
            return r;
    recusaNotfis(QString::fromUtf8("Registro %1 não é do arquivo NOTFIS").arg(codigo));
}

// Names are stored in small letters because campoTexto and campoValor look them up that way; the
// case the database reports makes no difference.
RegistroNotfis registroDe(const data::DataPacket &p, const data::Row &linha)
{
    RegistroNotfis r;
    for (qsizetype i = 0; i < p.fields.size(); ++i)
        r.insert(p.fields[i].name.toLower(), linha.value(int(i)));
    return r;
}

// The record's sequences, ancestors first, as one text: its parent's key among the children.
QString sequenciasDe(const RegistroEdi &reg, const RegistroNotfis &r, qsizetype quantas)
{
    // The first `quantas` columns are the ancestors. A recipient with sequences 1, 1, 2, 3 gives
    // "1;1;2" for three, the same text its sender gives for its whole key, and that match is what
    // joins the levels.
    QStringList s;
    for (qsizetype i = 0; i < quantas; ++i)
        s.append(r.value(reg.sequencias[i].toLower()).toString().trimmed());
    return s.join(u';');
}

// The file's rows of one record, in the file's order.
QList<RegistroNotfis> linhasDoRegistro(db::Connection &c, const RegistroEdi &reg, const QString &chave, const QString &onde = {},
                                       const Params &extra = {})
{
    // The order matters beyond display, since callers take the first row as the one that counts.
    // `onde` is pasted straight after the Chave condition, so it has to begin with " AND ".
    const data::DataPacket p = c.query(QStringLiteral("SELECT * FROM %1 WHERE Chave = :Chave%2 ORDER BY %3")
                                           .arg(reg.tabela, onde, reg.sequencias.join(u',')),
                                       Params{Param{QStringLiteral("Chave"), chave}} + extra);
    QList<RegistroNotfis> out;
    for (const data::Row &l : p.rows)
        out.append(registroDe(p, l));
    return out;
}

// Chave goes first and the sequences follow in the layout's order; callers drop Chave with mid(1)
// when linhasDoRegistro binds it itself. A sequence missing from the list becomes a blank value,
// not an error, so the size is checked before a key from outside gets here.
Params chaveDoRegistro(const RegistroEdi &reg, const QString &chave, const QStringList &sequencias)
{
    Params k{Param{QStringLiteral("Chave"), chave}};
    for (qsizetype i = 0; i < reg.sequencias.size(); ++i)
        k.append(Param{reg.sequencias[i], sequencias.value(i)});
    return k;
}

// Each parameter is named after its column, so any other value bound in the same statement needs a
// name that is not a key column.
QString ondeDaChave(const Params &k)
{
    QStringList w;
    for (const Param &p : k)
        w.append(p.name + QStringLiteral(" = :") + p.name);
    return w.join(QStringLiteral(" AND "));
}

// Empty when the pair of state and city isn't in the register; the callers take that as not found.
QString codigoDaCidade(db::Connection &c, const QString &uf, const QString &cidade)
{
    return c.scalar(QStringLiteral("SELECT CodigoDaCidade FROM CIDADE WHERE Uf = :Uf AND Cidade = :Cidade"),
                    {Param{QStringLiteral("Uf"), uf}, Param{QStringLiteral("Cidade"), cidade}})
        .toString()
        .trimmed();
}

// The party of one record: found, registered from the record, or left to correct.
QString situacaoDaParte(db::Connection &c, const QString &codigo, const RegistroNotfis &r, const QDate &hoje, Validacao &v)
{
    const bool remetente = codigo == u"311";
    const QString cnpj = campoTexto(r, colunaDoCnpj(codigo)).trimmed();
    // Without a CNPJ there is nothing to look up or register, and correcting the city doesn't
    // help: the record stays pending on each validation.
    if (cnpj.isEmpty()) {
        ++v.pendentes;
        return QStringLiteral("CADASTRAR CLIENTE");
    }
    // A client already there is not updated from the file. A new party named in three records is
    // registered by the first and found by the other two, so it counts once in cadastrados and
    // twice in encontrados.
    if (!c.query(QStringLiteral("SELECT Cnpj FROM CLIENTE WHERE Cnpj = :Cnpj"), {Param{QStringLiteral("Cnpj"), cnpj}}).rows.isEmpty()) {
        ++v.encontrados;
        return QStringLiteral("REGISTRO OK");
    }
    // every party's values trimmed, the sender's too: its fixed-width blanks would stay in the
    // register and no later look-up by city would find it
    const auto campo = [&](const char *coluna, int largura) { return campoTexto(r, coluna).trimmed().left(largura); };
    const QString cidade = campo(remetente ? "C05Cidade" : "C07Cidade", 60);
    const QString uf = campo(remetente ? "C07Estado" : "C10Estado", 2);
    const QString codigoDaCidadeDaParte = codigoDaCidade(c, uf, cidade);
    // Nothing is inserted for an unknown city. This is the case corrigeRegistroNotfis resolves,
    // after which a new validation registers the client.
    if (codigoDaCidadeDaParte.isEmpty()) {
        ++v.pendentes;
        return QStringLiteral("CADASTRAR CLIENTE");
    }
    const QString nome = campo(remetente ? "C09NomeEmbarcadora" : "C02RazaoSocial", 60);
    const QString endereco = campo(remetente ? "C04Endereco" : "C05Endereco", 60);
    const QString cep = campo(remetente ? "C06Cep" : "C08Cep", 9);
    // The billing address repeats the main one, as the record has no other, and both districts
    // stay blank.
    c.exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, Cadastro, Inscricao, Fantasia, RazaoSocial, Endereco, Bairro, Cidade, Uf, Cep, "
                          "CobEndereco, CobBairro, CobCidade, CobUf, CobCep, ClassificacaoFiscal, CodigoDaCidade) VALUES (:Cnpj, :Cadastro, "
                          ":Inscricao, :Fantasia, :RazaoSocial, :Endereco, '', :Cidade, :Uf, :Cep, :Endereco, '', :Cidade, :Uf, :Cep, '353', "
                          ":CodigoDaCidade)"),
           {Param{QStringLiteral("Cnpj"), cnpj}, Param{QStringLiteral("Cadastro"), QDateTime(hoje, QTime(0, 0)), FieldType::DateTime},
            Param{QStringLiteral("Inscricao"), campo(remetente ? "C03Inscricao" : "C04Inscricao", 20)},
            Param{QStringLiteral("Fantasia"), nome.left(20)}, Param{QStringLiteral("RazaoSocial"), nome},
            Param{QStringLiteral("Endereco"), endereco}, Param{QStringLiteral("Cidade"), cidade}, Param{QStringLiteral("Uf"), uf},
            Param{QStringLiteral("Cep"), cep},
            // the city's code the look-up found: the CT-e's municipality and the zoning read it
            Param{QStringLiteral("CodigoDaCidade"), codigoDaCidadeDaParte}});
    ++v.cadastrados;
    return QStringLiteral("REGISTRO OK");
}

void marca(db::Connection &c, const RegistroEdi &reg, const QString &chave, const RegistroNotfis &r, const QString &situacao)
{
    // The join and split give back one value per sequence, blanks included, so the key is complete
    // and the update reaches this record alone.
    Params k = chaveDoRegistro(reg, chave, sequenciasDe(reg, r, reg.sequencias.size()).split(u';'));
    c.exec(QStringLiteral("UPDATE %1 SET SituacaoDoRegistro = :Situacao WHERE %2").arg(reg.tabela, ondeDaChave(k)),
           k + Params{Param{QStringLiteral("Situacao"), situacao}});
}

// The file's rows of a record grouped under their parent's sequences.
QHash<QString, QList<RegistroNotfis>> porPai(const QList<RegistroNotfis> &linhas, const RegistroEdi &reg)
{
    // A record's last sequence is its own; leaving it out gives the parent's key. Within each
    // group the rows keep the file's order, on which taking first() relies.
    QHash<QString, QList<RegistroNotfis>> out;
    for (const RegistroNotfis &r : linhas)
        out[sequenciasDe(reg, r, reg.sequencias.size() - 1)].append(r);
    return out;
}

}  // namespace

// Each record type is read once and grouped in memory before the walk, so going down a level needs
// no query for the children. Records whose parent is absent are not reached and keep the situation
// they had. It can be run again: clients registered earlier are then found, and the situations are
// written afresh.
Validacao validaRegistrosNotfis(db::Connection &c, const QString &chave, const QDate &hoje)
{
    Validacao v;
    const RegistroEdi &r311 = registroNotfis(QStringLiteral("311"));
    const RegistroEdi &r312 = registroNotfis(QStringLiteral("312"));
    const RegistroEdi &r313 = registroNotfis(QStringLiteral("313"));
    const auto destinatarios = porPai(linhasDoRegistro(c, r312, chave), r312);
    const auto notas = porPai(linhasDoRegistro(c, r313, chave), r313);
    // Kept by invoice key, which for these three is the parent's; an invoice without one of the
    // parties is simply passed over.
    QList<std::pair<const RegistroEdi *, QHash<QString, QList<RegistroNotfis>>>> partesDaNota;
    for (const char *codigo : {"315", "316", "317"}) {
        const RegistroEdi &reg = registroNotfis(QLatin1String(codigo));
        partesDaNota.append({&reg, porPai(linhasDoRegistro(c, reg, chave), reg)});
    }
    for (const RegistroNotfis &remetente : linhasDoRegistro(c, r311, chave)) {
        marca(c, r311, chave, remetente, situacaoDaParte(c, QStringLiteral("311"), remetente, hoje, v));
        for (const RegistroNotfis &dest : destinatarios.value(sequenciasDe(r311, remetente, r311.sequencias.size()))) {
            marca(c, r312, chave, dest, situacaoDaParte(c, QStringLiteral("312"), dest, hoje, v));
            for (const RegistroNotfis &nota : notas.value(sequenciasDe(r312, dest, r312.sequencias.size()))) {
                const QString daNota = sequenciasDe(r313, nota, r313.sequencias.size());
                // only the invoice's first record of each party is the one that counts
                for (const auto &[reg, linhas] : partesDaNota)
                    if (const auto it = linhas.constFind(daNota); it != linhas.cend() && !it->isEmpty())
                        marca(c, *reg, chave, it->first(), situacaoDaParte(c, reg->codigo, it->first(), hoje, v));
            }
        }
    }
    return v;
}

// Only city and state can be corrected, because they are what keeps a party with a CNPJ from being
// registered. The pair must exist in the city register before anything is written.
void corrigeRegistroNotfis(db::Connection &c, const QString &registro, const QString &chave, const QStringList &sequencias,
                           const QString &cidade, const QString &uf)
{
    if (!registrosDeParte().contains(registro))
        recusaNotfis(QString::fromUtf8("Registro %1 não é de uma parte do arquivo").arg(registro));
    const RegistroEdi &reg = registroNotfis(registro);
    // A short key would be filled with blanks by chaveDoRegistro and merely match nothing; the
    // count gives the clerk the precise reason.
    if (sequencias.size() != reg.sequencias.size())
        recusaNotfis(QString::fromUtf8("A chave do registro %1 tem %2 sequências").arg(registro).arg(reg.sequencias.size()));
    // The trimmed capitals looked up here are also what is stored, so the next validation searches
    // for the same text.
    const QString c1 = cidade.trimmed().toUpper(), u1 = uf.trimmed().toUpper();
    if (codigoDaCidade(c, u1, c1).isEmpty())
        recusaNotfis(QString::fromUtf8("Cidade não encontrada"));
    const bool remetente = registro == u"311";
    const Params k = chaveDoRegistro(reg, chave, sequencias);
    // The sender's record keeps city and state in other columns than the other parties' records.
    const qint64 n = c.exec(QStringLiteral("UPDATE %1 SET %2 = :NovaCidade, %3 = :NovoUf WHERE %4")
                                .arg(reg.tabela, remetente ? QStringLiteral("C05Cidade") : QStringLiteral("C07Cidade"),
                                     remetente ? QStringLiteral("C07Estado") : QStringLiteral("C10Estado"), ondeDaChave(k)),
                            k + Params{Param{QStringLiteral("NovaCidade"), c1}, Param{QStringLiteral("NovoUf"), u1}});
    if (n == 0)
        recusaNotfis(QString::fromUtf8("O registro %1 não está no arquivo").arg(registro));
}

// Everything runs in the caller's transaction: the lock on the recipient, the bill and the note of
// it in the recipient's row stand or fall together. A call for a recipient already billed makes no
// second bill and returns the first.
GeracaoNotfis geraConhecimentoNotfis(db::Connection &c, const QString &chave, const QStringList &sequencias,
                                     const ColetaDoNotfis &coletaPedida, bool paraRedespacho, const QString &filial,
                                     const QString &usuario, const QDateTime &agora)
{
    const RegistroEdi &r311 = registroNotfis(QStringLiteral("311"));
    const RegistroEdi &r312 = registroNotfis(QStringLiteral("312"));
    const RegistroEdi &r313 = registroNotfis(QStringLiteral("313"));
    if (sequencias.size() != r312.sequencias.size())
        recusaNotfis(QString::fromUtf8("A chave do destinatário tem %1 sequências").arg(r312.sequencias.size()));
    const Params k312 = chaveDoRegistro(r312, chave, sequencias);
    // two clerks generating the same recipient queue here, and the second finds the first's bill
    if (db::lockRow(c, r312.tabela, k312) == 0)
        recusaNotfis(QString::fromUtf8("O destinatário não está no arquivo"));
    // Read after the lock, since a copy taken earlier could miss the ControleGerado another call
    // was writing. The lock found the row, so first() has something to return.
    const QList<RegistroNotfis> destinatario = linhasDoRegistro(c, r312, chave, QStringLiteral(" AND ") + ondeDaChave(k312.mid(1)), k312.mid(1));
    GeracaoNotfis g;
    const RegistroNotfis &d312 = destinatario.first();
    g.filialLancamento = campoTexto(d312, "FilialLancamentoGerado").trimmed();
    g.controle = campoTexto(d312, "ControleGerado").trimmed();
    // A filled ControleGerado is the mark of a bill already made. It is tested before the
    // collection city and the situations, so a repeated call succeeds even if those would now be
    // refused. The number is read from the bill as it stands now, and is empty if the bill is no
    // longer there.
    if (!g.controle.isEmpty()) {
        g.jaGerado = true;
        g.conhecimento = c.scalar(QStringLiteral("SELECT Conhecimento FROM CONHECIMENTO WHERE FilialLancamento = :F AND Controle = :C"),
                                  {Param{QStringLiteral("F"), g.filialLancamento}, Param{QStringLiteral("C"), g.controle}})
                             .toString()
                             .trimmed();
        return g;
    }
    // The collection city is matched in capitals and its code looked up here; whatever code the
    // caller sent is ignored.
    ColetaDoNotfis coleta{coletaPedida.uf.trimmed().toUpper(), coletaPedida.cidade.trimmed().toUpper(), {}};
    coleta.codigoDaCidade = codigoDaCidade(c, coleta.uf, coleta.cidade).left(6);
    if (coleta.codigoDaCidade.isEmpty())
        recusaNotfis(QString::fromUtf8("Cidade de Coleta não encontrada, verifique"));

    DestinatarioDoNotfis d;
    d.r312 = d312;
    // The recipient's leading sequences are its sender's whole key.
    const Params k311 = chaveDoRegistro(r311, chave, sequencias.mid(0, r311.sequencias.size()));
    const QList<RegistroNotfis> remetente = linhasDoRegistro(c, r311, chave, QStringLiteral(" AND ") + ondeDaChave(k311.mid(1)), k311.mid(1));
    if (remetente.isEmpty())
        recusaNotfis(QString::fromUtf8("O remetente do destinatário não está no arquivo"));
    d.r311 = remetente.first();
    QStringList situacoes{campoTexto(d.r311, "SituacaoDoRegistro").trimmed(), campoTexto(d312, "SituacaoDoRegistro").trimmed()};
    const Params doDestinatario = k312.mid(1);
    for (const RegistroNotfis &n : linhasDoRegistro(c, r313, chave, QStringLiteral(" AND ") + ondeDaChave(doDestinatario), doDestinatario)) {
        NotaDoNotfis nota{n, {}, {}};
        const QStringList daNota = sequenciasDe(r313, n, r313.sequencias.size()).split(u';');
        // The 315 party only has to be registered; its data doesn't go into the bill. 316 and 317
        // are handed on as the redispatch and the payer.
        for (const char *codigo : {"315", "316", "317"}) {
            const RegistroEdi &reg = registroNotfis(QLatin1String(codigo));
            // The invoice's key columns, without Chave, are used on the party's table, which
            // carries them as its parent's.
            const Params kn = chaveDoRegistro(r313, chave, daNota).mid(1);
            const QList<RegistroNotfis> partes = linhasDoRegistro(c, reg, chave, QStringLiteral(" AND ") + ondeDaChave(kn), kn);
            if (partes.isEmpty())
                continue;
            // The first record is the only one validation marks, so looking at another would find
            // no valid situation.
            situacoes.append(campoTexto(partes.first(), "SituacaoDoRegistro").trimmed());
            if (codigo[2] != '5')
                (codigo[2] == '6' ? nota.r316 : nota.r317) = partes.first();
        }
        d.notas.append(nota);
    }
    // a bill names its parties by CNPJ: each must be in the register, as the validation left it
    for (const QString &s : std::as_const(situacoes))
        if (s != u"REGISTRO OK")
            recusaNotfis(QString::fromUtf8("Destinatário %1: há partes não cadastradas; valide o arquivo novamente")
                             .arg(campoTexto(d312, "C02RazaoSocial").trimmed()));

    FilialDoNotfis f;
    f.filial = filial.trimmed();
    f.usuario = usuario;
    f.hoje = agora.date();
    const data::DataPacket daFilial =
        c.query(QStringLiteral("SELECT F.Empresa, F.Uf, F.NotaFiscalServico, E.NomeFantasia FROM FILIAL F LEFT JOIN EMPRESA E ON "
                               "E.Empresa = F.Empresa WHERE F.Filial = :Filial"),
                {Param{QStringLiteral("Filial"), f.filial}});
    // A branch not found leaves these fields blank, and the bill follows the rules for blanks
    // instead of being refused.
    if (!daFilial.rows.isEmpty()) {
        f.empresa = daFilial.rows[0].value(0).toString().trimmed();
        f.uf = daFilial.rows[0].value(1).toString().trimmed();
        f.notaFiscalServico = daFilial.rows[0].value(2).toString().trimmed();
        f.nomeFantasia = daFilial.rows[0].value(3).toString();
    }
    // With several series registered the lowest in text order is used; with none the text is empty
    // and conhecimentoDoNotfis falls back to UNI.
    f.serieCtrc = c.scalar(QStringLiteral("SELECT MIN(Serie) FROM FormularioSerieFilial WHERE Filial = :Filial AND TipoDeFormulario = 'CTRC'"),
                           {Param{QStringLiteral("Filial"), f.filial}})
                      .toString()
                      .trimmed();
    f.raizes = cnpjsDaRegra(c, QStringLiteral("RAIZ DA GERACAO DE CONHECIMENTOS"));

    // The look-ups hold the connection by reference and are used only within this call. A rate
    // with no row in its table comes back as zero.
    ConsultasDoNotfis q;
    q.codigoDaCidade = [&c](const QString &uf, const QString &cidade) { return codigoDaCidade(c, uf, cidade); };
    q.aliquotaIcms = [&c](const QString &de, const QString &para) {
        return c.scalar(QStringLiteral("SELECT AliquotaContribuinte FROM ICMS WHERE UFOrigem = :De AND UFDestino = :Para"),
                        {Param{QStringLiteral("De"), de}, Param{QStringLiteral("Para"), para}})
            .toDouble();
    };
    q.aliquotaIss = [&c](const QString &uf, const QString &cidade) {
        return c.scalar(QStringLiteral("SELECT AliquotaDeIss FROM CIDADE WHERE Uf = :Uf AND Cidade = :Cidade"),
                        {Param{QStringLiteral("Uf"), uf}, Param{QStringLiteral("Cidade"), cidade}})
            .toDouble();
    };
    q.classificacaoFiscal = [&c](const QString &cnpj) {
        return c.scalar(QStringLiteral("SELECT ClassificacaoFiscal FROM CLIENTE WHERE Cnpj = :Cnpj"), {Param{QStringLiteral("Cnpj"), cnpj}})
            .toString();
    };
    const ConhecimentoGravado gravado = gravaConhecimentoRecebido(c, conhecimentoDoNotfis(d, coleta, paraRedespacho, f, q), agora);
    // This is what makes a later call find the bill, so it must stay in the same transaction as
    // the insert.
    c.exec(QStringLiteral("UPDATE %1 SET FilialLancamentoGerado = :FilialGerado, ControleGerado = :ControleGerado WHERE %2")
               .arg(r312.tabela, ondeDaChave(k312)),
           k312 + Params{Param{QStringLiteral("FilialGerado"), gravado.filialLancamento},
                         Param{QStringLiteral("ControleGerado"), gravado.controle}});
    g.filialLancamento = gravado.filialLancamento;
    g.controle = gravado.controle;
    // A new bill's number is its control number; a repeated call reads Conhecimento from the bill
    // instead.
    g.conhecimento = gravado.controle;
    return g;
}

}  // namespace cv::edi::server

#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::edi::server {

namespace {

// Empty parts are dropped, so "1;1;2;" gives three sequences. A blank in the middle shortens the
// list too, and the count check in corrigeRegistroNotfis refuses it.
QStringList sequenciasDoArgumento(const QVariant &v)
{
    return v.toString().split(u';', Qt::SkipEmptyParts);
}

// Accepts the client's "SIM" as well as a real boolean, which turns into "true" as text. Anything
// else, blank included, is false.
bool verdadeiro(const QVariant &v)
{
    const QString t = v.toString().trimmed().toUpper();
    return t == u"SIM" || t == u"TRUE" || t == u"1";
}

void registraConhecimentosDoNotfis(appserver::Server &server, appserver::DbService *)
{
    const QString edi = QLatin1String(remote::identity::Edi.progId);
    const auto direito = appserver::MethodRight::menu({QStringLiteral("Form_Edi")});
    // (Chave, var Encontrados, var Cadastrados) -> the records left "CADASTRAR CLIENTE"; the whole
    // file in the call's one transaction.
    server.methods().add(edi, QStringLiteral("ValidarRegistrosNotfis"), direito,
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
                             // The last two counts go back through the var arguments. A result of
                             // zero means each record the walk reached is REGISTRO OK.
                             const Validacao v = validaRegistrosNotfis(ctx.db(), a.text(0), ctx.clock().now().date());
                             a.set(1, v.encontrados);
                             a.set(2, v.cadastrados);
                             return v.pendentes;
                         });
    // (Registro "311".."317", Chave, Sequencias "a;b;...", Cidade, Uf) -> true
    server.methods().add(edi, QStringLiteral("CorrigeRegistroNotfis"), direito,
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
                             corrigeRegistroNotfis(ctx.db(), a.text(0).trimmed(), a.text(1), sequenciasDoArgumento(a.value(2)),
                                                   a.text(3), a.text(4));
                             return true;
                         });
    // (Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312, UfDeColeta, CidadeDeColeta,
    // GerarParaRedespacho "SIM"/"NAO", var JaGerado) -> the bill's number. One recipient a call, so
    // a refusal takes back only its own bill.
    server.methods().add(edi, QStringLiteral("GerarConhecimentoNotfis"), direito,
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
                             // The four sequences make up the 312 record's key, in the layout's
                             // order. Branch and user come from the session, not from the
                             // arguments, and the collection code is left empty for the look-up to
                             // fill.
                             const GeracaoNotfis g = geraConhecimentoNotfis(
                                 ctx.db(), a.text(0), {a.text(1), a.text(2), a.text(3), a.text(4)}, {a.text(5), a.text(6), {}},
                                 verdadeiro(a.value(7)), ctx.session().user().branch, ctx.session().user().login, ctx.clock().now());
                             a.set(8, g.jaGerado);
                             return g.conhecimento;
                         });
}

}  // namespace

}  // namespace cv::edi::server

CV_SERVER_MODULE(edi_notfis, cv::edi::server::registraConhecimentosDoNotfis)
