#include "sales/server/NotasDaCampanha.h"

#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "invoices/server/NfImprimeServidor.h"
#include "platform/text/NumberFormat.h"
#include "sales/campaigns/Consultas.h"

#include <QSet>

namespace cv::sales::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

QString nt(const char *t) { return QString::fromUtf8(t); }
QString valor(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

Params chaveDa(const QString &filial, const QString &campanha)
{
    return {Param{nt("Filial"), filial.trimmed()}, Param{nt("CodigoDaCampanha"), campanha.trimmed()}};
}

// The campaign's row, locked for the rest of the call so a second workstation's call on it
// queues and then finds what the first one left.
data::Row campanhaTravada(db::Connection &c, const Params &chave, const char *consulta)
{
    if (valor(chave[0].value).isEmpty() || valor(chave[1].value).isEmpty() || db::lockRow(c, nt("CampanhaVRK"), chave) == 0)
        return {};
    const data::DataPacket p = c.query(QLatin1String(consulta), chave);
    return p.rows.isEmpty() ? data::Row{} : p.rows.first();
}

QString loja(const QString &bandeira, const QString &cnpj) { return bandeira + u'|' + cnpj; }

} // namespace

// GeracaoDeNFVRK's rules are the server's. The campaign is the one the packet's rows name, and
// it must be of the session's branch; its flag is read under the row's lock, so two workstations
// never invoice it twice. The stores invoiced are the database's, re-read with the screen's own
// statement, and must be the packet's: a store added or removed since the listing refuses the
// run by name. The state must be the session branch's; it decides only the CFOP's class, "5"
// for a store of that state and "6" for any other. The series is "NF" and the CFOP an output
// CFOP of the register. Each store gets one invoice waiting to be printed, keyed by the
// outgoing invoices' counter, without number: the printing screen numbers it.
ResultadoDaCampanha geraNotasDaCampanha(db::Connection &c, const PedidoDeNotas &pedido, const QuemMovimenta &quem)
{
    const ResultadoDaCampanha naoLocalizada{false, nt("Campanha não Localizada ou a Campanha esta Imcompleta!")};
    const data::DataPacket &p = pedido.lojas;
    const int fFilial = p.indexOf(nt("Filial")), fCampanha = p.indexOf(nt("CodigoDaCampanha")),
              fBandeira = p.indexOf(nt("CodigoDaBandeira")), fLoja = p.indexOf(nt("CnpjDestinatario"));
    if (p.rows.isEmpty() || fFilial < 0 || fCampanha < 0 || fBandeira < 0 || fLoja < 0)
        return {false, nt("Você precisa secelionar os Destinos!")};
    const QString filial = valor(p.rows.first().value(fFilial)), campanha = valor(p.rows.first().value(fCampanha));
    QSet<QString> doPacote;
    for (const data::Row &r : p.rows) {
        if (valor(r.value(fFilial)) != filial || valor(r.value(fCampanha)) != campanha)
            return {false, nt("A lista de Lojas mistura Campanhas! Consulte a Campanha novamente.")};
        doPacote.insert(loja(valor(r.value(fBandeira)), valor(r.value(fLoja))));
    }
    if (filial != quem.filial.trimmed())
        return naoLocalizada;
    if (pedido.serie.trimmed() != QLatin1String(sql::SerieDasNotasDaCampanha))
        return {false, nt("As Notas Fiscais de Campanha são da série NF!")};
    const QString ufDaFilial = valor(c.scalar(QLatin1String(sql::UfDaFilial), {Param{nt("Filial"), filial}}));
    if (ufDaFilial.isEmpty() || pedido.uf.trimmed() != ufDaFilial)
        return {false, nt("O Estado informado não é o da Filial %1 (%2)!").arg(filial, ufDaFilial)};
    const QString cfop = pedido.cfop.trimmed();
    if (cfop.isEmpty() || c.scalar(QLatin1String(sql::CfopDeSaida), {Param{nt("Cfop"), cfop}}).isNull())
        return {false, nt("Escolha um CFOP para esta Operacção!")};

    const Params chave = chaveDa(filial, campanha);
    const data::Row k = campanhaTravada(c, chave, sql::CampanhaAFaturar);
    if (k.isEmpty())
        return naoLocalizada;
    if (valor(k.value(0)) != QLatin1String("NAO"))
        return {false, nt("Já foi Gerado nota Fiscal desta Campanha!")};
    const QString remetente = valor(k.value(1));

    const data::DataPacket lojas = c.query(QLatin1String(sql::LojasAFaturar), chave);
    if (lojas.rows.isEmpty())
        return naoLocalizada;
    QSet<QString> doBanco;
    for (const data::Row &r : lojas.rows) {
        const QString l = loja(valor(r.value(6)), valor(r.value(7)));
        doBanco.insert(l);
        if (!doPacote.contains(l))
            return {false, nt("A Loja %1 foi incluída na Campanha depois da consulta! Consulte a Campanha novamente.").arg(valor(r.value(7)))};
    }
    for (const QString &l : doPacote)
        if (!doBanco.contains(l))
            return {false, nt("A Loja %1 não está mais na Campanha! Consulte a Campanha novamente.").arg(l.section(u'|', 1))};

    for (const data::Row &r : lojas.rows) {
        const QString bandeira = valor(r.value(6)), destino = valor(r.value(7));
        const data::DataPacket materiais =
            c.query(QLatin1String(sql::MateriaisDaLojaAFaturar),
                    chave + Params{Param{nt("CodigoDaBandeira"), bandeira}, Param{nt("CnpjDestinatario"), destino}});
        if (materiais.rows.isEmpty())
            throw data::RemoteError(nt("refused"), nt("A Loja %1 não tem Materiais nesta Campanha! Nenhuma Nota Fiscal foi gerada.").arg(destino));
        const QString controle = invoices::server::proximoControleDaNota(c, filial);
        const Params daNota{Param{nt("FilialLancamento"), filial}, Param{nt("Controle"), controle}};
        struct Item {
            QString codigo, unidade;
            double quantidade, unitario, total, aliquota, icms;
        };
        QList<Item> itens;
        double icmsDaNota = 0;
        for (const data::Row &m : materiais.rows) {
            const double quantidade = m.value(1).toDouble(), unitario = m.value(2).toDouble(), aliquota = m.value(3).toDouble();
            const double total = text::roundMoney(quantidade * unitario), icms = text::roundMoney(total * aliquota / 100.0);
            icmsDaNota += icms;
            itens.append({valor(m.value(0)), valor(m.value(4)).left(2), quantidade, unitario, total, aliquota, icms});
        }
        c.exec(QLatin1String(sql::NovaNotaDaCampanha),
               daNota + Params{Param{nt("Filial"), filial}, Param{nt("SerieDaNotaFiscal"), QLatin1String(sql::SerieDasNotasDaCampanha)},
                               Param{nt("Emissao"), quem.agora, FieldType::DateTime}, Param{nt("Cliente"), remetente},
                               Param{nt("Remetente"), remetente}, Param{nt("Destinatario"), destino},
                               Param{nt("Situacao"), QLatin1String(sql::CampanhaAguardandoImpressao)},
                               Param{nt("Observacao"), pedido.observacao.trimmed().left(100)}, Param{nt("FilialVRK"), filial},
                               Param{nt("CodigoDaCampanhaVRK"), campanha}, Param{nt("ValorDoIcms"), text::roundMoney(icmsDaNota), FieldType::Float}});
        int sequencia = 0;
        for (const Item &i : itens)
            c.exec(QLatin1String(sql::NovoItemDaNotaDaCampanha),
                   daNota + Params{Param{nt("Sequencia"), QStringLiteral("%1").arg(++sequencia, 3, 10, QLatin1Char('0'))},
                                   Param{nt("CodigoDoProduto"), i.codigo}, Param{nt("Quantidade"), i.quantidade, FieldType::Float},
                                   Param{nt("ValorUnitario"), i.unitario, FieldType::Float}, Param{nt("TotalDoItem"), i.total, FieldType::Float},
                                   Param{nt("AliquotaDeIcms"), i.aliquota, FieldType::Float}, Param{nt("Icms"), i.icms, FieldType::Float},
                                   Param{nt("Unidade"), i.unidade}});
        c.exec(QLatin1String(sql::NovoCfopDaNotaDaCampanha),
               daNota + Params{Param{nt("ClasseCfop"), valor(r.value(10)) == ufDaFilial ? nt("5") : nt("6")}, Param{nt("Cfop"), cfop}});
    }
    c.exec(QLatin1String(sql::MarcaNFGerada), chave + Params{Param{nt("NFGerada"), nt("SIM")}});
    return {true, {}};
}

// AbrirCampanha's rules are the server's: the campaign of the session's branch (the screen sends
// it), released, not loose, nothing received for it (the sum re-read here) and its invoices not
// generated: an invoiced campaign is re-activated first, or its invoices would name materials
// given back to stock. Each material the release took goes back to the branch's balance with an
// "ESTORNO CAMPANHA" movement, and the campaign is open again.
ResultadoDaCampanha abreCampanha(db::Connection &c, const QString &codigoDaCampanha, const QuemMovimenta &quem)
{
    const QString filial = quem.filial.trimmed(), campanha = codigoDaCampanha.trimmed();
    const Params chave = chaveDa(filial, campanha);
    const data::Row k = campanhaTravada(c, chave, sql::CampanhaAFaturar);
    if (k.isEmpty())
        return {false, nt("Campanha não Localizada!")};
    if (valor(k.value(3)) == QLatin1String("SIM"))
        return {false, nt("Esta Campanha é Avulsa e não Existe Entrada de Material!")};
    if (valor(k.value(2)) == QLatin1String("NAO"))
        return {false, nt("Campanha ainda não esta Liberada para Entrada de Estoque!")};
    if (valor(k.value(0)) != QLatin1String("NAO"))
        return {false, nt("Esta Campanha já teve suas Notas Fiscais geradas! Re-Ative a Campanha antes de abri-la.")};
    if (c.scalar(QLatin1String(sql::SomaRecebida), chave).toDouble() != 0)
        return {false, nt("Não é mais possível alterar esta Campanha, \rMotivo -> Já foi Efetuado recebimento de Material...!")};
    const QString cnpj = valor(k.value(1));
    const QString observacao = nt("ESTORNO DA CAMPANHA ") + campanha;
    for (const data::Row &t : c.query(QLatin1String(sql::TotaisDaCampanhaAbertos), chave).rows) {
        const QString codigo = valor(t.value(0));
        const double total = t.value(1).toDouble();
        if (!(total > 0))
            continue;
        if (c.exec(QLatin1String(sql::SomaSaldo), {Param{nt("Filial"), filial}, Param{nt("CodigoDoProduto"), codigo},
                                                   Param{nt("Quantidade"), total, FieldType::Float}}) != 1)
            throw data::RemoteError(nt("check"), nt("O Material %1 da Campanha não está mais cadastrado! Nenhum saldo foi alterado.").arg(codigo));
        gravaMovimento(c, {nt("ESTORNO CAMPANHA"), filial, codigo, cnpj, filial, campanha, observacao, total, 0, {}}, quem);
    }
    c.exec(QLatin1String(sql::MarcaCampanhaAberta), chave);
    return {true, {}};
}

// ReAtivarCampanha's rules are the server's: the campaign of the session's branch with its
// invoices generated, none of its "NF" invoices printed (counted again under the campaign's
// lock) and none holding an NF-e the authority answered. Its other invoices go with their rows;
// a number one of them already took (a print that failed) is recorded as cancelled, so the
// series never hands it out again. The flag goes back to "NAO".
ResultadoDaCampanha reativaCampanha(db::Connection &c, const QString &codigoDaCampanha, const QuemMovimenta &quem)
{
    const QString filial = quem.filial.trimmed(), campanha = codigoDaCampanha.trimmed();
    const Params chave = chaveDa(filial, campanha);
    const data::Row k = campanhaTravada(c, chave, sql::CampanhaAFaturar);
    if (k.isEmpty())
        return {false, nt("Campanha não Cadastrada!")};
    if (valor(k.value(0)) == QLatin1String("NAO"))
        return {false, nt("Não é possível re-ativar esta campanha, pois ainda não foi gerado Nota Fiscal!")};
    const Params dasNotas{Param{nt("FilialVRK"), filial}, Param{nt("CodigoDaCampanhaVRK"), campanha},
                          Param{nt("Situacao"), QLatin1String(sql::NotaFiscalImpressa)},
                          Param{nt("SerieDaNotaFiscal"), QLatin1String(sql::SerieDasNotasDaCampanha)}};
    const int impressas = c.scalar(QLatin1String(sql::NotasImpressasDaCampanha), dasNotas).toInt();
    if (impressas > 0)
        return {false, nt("Já foi impresso ") + text::format(u"%d", {impressas}) + nt(" Nota(s) Fiscal(is). Não é mais possível Re-Ativar a Campanha sem o devido Cancelamento das "
                          "Notas que já foram Impressas!")};
    const data::DataPacket notas = c.query(QLatin1String(sql::NotasNaoImpressasDaCampanha), dasNotas);
    for (const data::Row &n : notas.rows)
        if (!valor(n.value(4)).isEmpty())
            return {false, nt("A Nota Fiscal de controle %1 desta Campanha tem NF-e autorizada! Cancele a NF-e antes de Re-Ativar a Campanha.")
                               .arg(valor(n.value(1)))};
    for (const data::Row &n : notas.rows) {
        const Params daNota{Param{nt("FilialLancamento"), valor(n.value(0))}, Param{nt("Controle"), valor(n.value(1))}};
        if (!valor(n.value(3)).isEmpty())
            c.exec(QLatin1String(sql::CancelaNumeroDaNota),
                   daNota + Params{Param{nt("Filial"), valor(n.value(2)).isEmpty() ? valor(n.value(0)) : valor(n.value(2))},
                                   Param{nt("SerieDaNotaFiscal"), QLatin1String(sql::SerieDasNotasDaCampanha)},
                                   Param{nt("NotaFiscal"), valor(n.value(3))}, Param{nt("DataDoCancelamento"), quem.agora, FieldType::DateTime},
                                   Param{nt("Usuario"), quem.login}});
        for (const char *tabela : sql::TabelasDaNota)
            c.exec(nt("Delete from %1 where FilialLancamento=:FilialLancamento and Controle=:Controle").arg(QLatin1String(tabela)), daNota);
    }
    c.exec(QLatin1String(sql::MarcaNFGerada), chave + Params{Param{nt("NFGerada"), nt("NAO")}});
    return {true, {}};
}

// AgruparCampanha's rules are the server's (the screen checks only that the two differ and share
// a brand): both campaigns of the session's branch and different; the joined one of one brand,
// which the receiving one has; neither released nor invoiced, since released quantities would be
// written off twice and an invoice would name a campaign that is gone; the joined one without
// bills or invoices naming it, for the same reason. Both rows are locked in code order, so two
// groupings of the same pair queue instead of locking each other. A store present in both keeps
// its order and gets the joined quantities added per material, a material it lacks under its
// next sequence; a new store comes with its materials under the campaign's next order. The
// joined campaign is then removed with its rows.
ResultadoDaCampanha agrupaCampanhas(db::Connection &c, const QString &juntada, const QString &receptora, const QuemMovimenta &quem)
{
    const QString filial = quem.filial.trimmed(), de = juntada.trimmed(), para = receptora.trimmed();
    if (de == para)
        return {false, nt("Códigto da Campanha origem é igual ao Código da Campanha Destino!")};
    const Params chaveDe = chaveDa(filial, de), chavePara = chaveDa(filial, para);
    const bool deAntes = de < para;
    const data::Row primeira = campanhaTravada(c, deAntes ? chaveDe : chavePara, sql::CampanhaAFaturar);
    const data::Row segunda = campanhaTravada(c, deAntes ? chavePara : chaveDe, sql::CampanhaAFaturar);
    const data::Row &origem = deAntes ? primeira : segunda, &destino = deAntes ? segunda : primeira;
    if (origem.isEmpty() || destino.isEmpty())
        return {false, nt("Campanha não Cadastrada!")};
    QStringList bandeirasDe, bandeirasPara;
    for (const data::Row &r : c.query(QLatin1String(sql::BandeirasGravadasDaCampanha), chaveDe).rows)
        bandeirasDe << valor(r.value(0));
    for (const data::Row &r : c.query(QLatin1String(sql::BandeirasGravadasDaCampanha), chavePara).rows)
        bandeirasPara << valor(r.value(0));
    QSet<QString> dasLojas;
    for (const data::Row &r : c.query(QLatin1String(sql::LojasAAgrupar), chaveDe).rows)
        dasLojas.insert(valor(r.value(0)));
    if (bandeirasDe.size() != 1 || !bandeirasPara.contains(bandeirasDe.first()) || (dasLojas - QSet<QString>{bandeirasDe.first()}).size() > 0)
        return {false, nt("A Bandeira desta Campanha é diferente da Campanha Destino!")};
    for (const data::Row *k : {&origem, &destino}) {
        if (valor(k->value(2)) == QLatin1String("SIM"))
            return {false, nt("Não é possível agrupar Campanhas já Liberadas para baixa de estoque!")};
        if (valor(k->value(0)) != QLatin1String("NAO"))
            return {false, nt("Não é possível agrupar Campanhas que já tiveram suas Notas Fiscais geradas!")};
    }
    if (c.scalar(QLatin1String(sql::ConhecimentosDaCampanha), chaveDe).toInt() > 0 ||
        c.scalar(QLatin1String(sql::NotasDaCampanhaAAgrupar), chaveDe).toInt() > 0)
        return {false, nt("A Campanha %1 já tem Conhecimentos ou Notas Fiscais e não pode ser agrupada!").arg(de)};

    for (const data::Row &l : c.query(QLatin1String(sql::LojasAAgrupar), chaveDe).rows) {
        const Params daLoja{Param{nt("CodigoDaBandeira"), valor(l.value(0))}, Param{nt("CnpjDestinatario"), valor(l.value(1))}};
        const data::DataPacket materiais = c.query(QLatin1String(sql::MateriaisDaLojaAAgrupar), chaveDe + daLoja);
        if (c.scalar(QLatin1String(sql::LojaNaCampanha), chavePara + daLoja).toInt() == 0) {
            const QString ordem = db::nextInGroup(c, nt("CampanhaDestino"), nt("Ordem"), 5, chavePara);
            c.exec(QLatin1String(sql::CopiaLojaAgrupada), chaveDe + daLoja + Params{Param{nt("Receptora"), para}, Param{nt("Ordem"), ordem}});
            for (const data::Row &m : materiais.rows)
                c.exec(QLatin1String(sql::NovoMaterialAgrupado),
                       chavePara + daLoja + Params{Param{nt("Sequencia"), valor(m.value(0))}, Param{nt("CodigoDoProduto"), valor(m.value(1))},
                                                   Param{nt("Quantidade"), m.value(2).toDouble(), FieldType::Float}});
            continue;
        }
        for (const data::Row &m : materiais.rows) {
            const Params material{Param{nt("CodigoDoProduto"), valor(m.value(1))}, Param{nt("Quantidade"), m.value(2).toDouble(), FieldType::Float}};
            const QVariant sequencia = c.scalar(QLatin1String(sql::MaterialDaLojaReceptora), chavePara + daLoja + material.mid(0, 1));
            if (!sequencia.isNull()) {
                c.exec(QLatin1String(sql::SomaMaterialAgrupado), chavePara + daLoja + material + Params{Param{nt("Sequencia"), valor(sequencia)}});
                continue;
            }
            const QString proxima = db::nextInGroup(c, nt("CampanhaProdutos"), nt("Sequencia"), 4, chavePara + daLoja);
            c.exec(QLatin1String(sql::NovoMaterialAgrupado), chavePara + daLoja + material + Params{Param{nt("Sequencia"), proxima}});
        }
    }
    for (const char *tabela : sql::TabelasDaCampanhaAgrupada)
        c.exec(nt("Delete from %1 where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha").arg(QLatin1String(tabela)), chaveDe);
    return {true, {}};
}

// The protocol screen wrote the printing user into the campaign from the workstation before it
// printed; the server writes it, with the session's user, once the protocols went to the printer.
bool registraImpressaoDeProtocolo(db::Connection &c, const QString &codigoDaCampanha, const QuemMovimenta &quem)
{
    return c.exec(QLatin1String(sql::MarcaUsuarioImp),
                  chaveDa(quem.filial, codigoDaCampanha) + Params{Param{nt("UsuarioImp"), quem.login.trimmed().left(15)}}) == 1;
}

void semeiaCfopDasNotas(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::insertIfMissing(c, nt("CFOP"), {nt("Cfop"), nt("TipoDeOperacao")}, {nt("Cfop"), nt("TipoDeOperacao"), nt("Descricao")},
                        {nt("949"), nt("SAIDA"), nt("OUTRA SAIDA DE MERCADORIA OU PRESTACAO DE SERVICO NAO ESPECIFICADO")});
}

} // namespace cv::sales::server
