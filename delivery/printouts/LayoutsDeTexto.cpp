// Layouts "0002" to "0008": each is "0001" by its differences, a table over the shared page loop.
#include "delivery/printouts/MolduraDaRE.h"

namespace cv::delivery {

using namespace lay;

namespace {


// Builds the print definitions of codes "0002" to "0008". A corpo function fills a CorpoDaRE with
// a page header, cells for the item and in some layouts for its notes, functions that add to the
// totals, and a totals block; definicao joins it to the page loop, and the layoutRE functions keep
// the result in a static. Since a definition is built once without any list at hand, cells and
// conditions reach the data through lambdas that receive the FonteDaRE and the item at print time.
// Totals are tied together by name alone: what soma adds under a key, num prints under the same
// key.
Cell linha(LinePos l, int coluna, const char *texto, int estilo = 0) { return cell(l, coluna, lit(QString::fromUtf8(texto)), estilo); }

QList<LayoutItem> cabecalhoComTitulo(const QList<LayoutItem> &topo, const char *titulo)
{
    return topo + QList<LayoutItem>{cell(10, 1, dashes()), linha(11, 1, titulo), cell(12, 1, dashes())};
}

const Registro *coletaDoItem(const FonteDaRE &f, const Registro &item)
{
    // The result points into the coletas container, so it holds only while that container is
    // unchanged. An item with no pickup under its key gives null, which callers have to handle.
    const auto it = f.dados().coletas.constFind(chaveDoItem(item.texto(QStringLiteral("FilialLancamento")), item.texto(QStringLiteral("Controle"))));
    return it == f.dados().coletas.constEnd() ? nullptr : &*it;
}

const Registro *campanhaDoItem(const FonteDaRE &f, const Registro &item)
{
    // Same key and same null result as coletaDoItem, but looked up among the campaigns.
    const auto it = f.dados().campanhas.constFind(chaveDoItem(item.texto(QStringLiteral("FilialLancamento")), item.texto(QStringLiteral("Controle"))));
    return it == f.dados().campanhas.constEnd() ? nullptr : &*it;
}

Text daColeta(const char *campo, int largura = 0)
{
    // The lambda captures campo as a bare pointer and lives as long as the layout, so the argument
    // has to be a string literal or something equally lasting. A largura of 0 leaves the text
    // whole, and an item without a pickup gives an empty text.
    return doItem([=](const FonteDaRE &f, const Registro &item) {
        const Registro *c = coletaDoItem(f, item);
        const QString t = c ? c->texto(QLatin1String(campo)) : QString();
        return largura > 0 ? t.left(largura) : t;
    });
}

Cond ehCol() { return condDoItem([](const FonteDaRE &, const Registro &i) { return ehColeta(i); }); }

// ---- "0002": three lines per item, no grouping ----------------------------------------------

CorpoDaRE corpo0002()
{
    CorpoDaRE corpo;
    corpo.cabecalho = cabecalhoComTitulo(topoDaRE(QStringLiteral("RELACAO DE ENTREGA"), 57, LinhaDaEmpresa::Razao) + motoristaCurto(0),
                                         "REMETENTE                       DESTINATARIO                           CONHECIMENTO    "
                                         "N.FISCAL  VOLS      PESO     VALOR      FRETE");
    // Without grouping, the note figures sit among the parteDoConhecimento cells and parteDaNota
    // is left unset.
    corpo.agrupaPorConhecimento = false;
    // The cells fill run(0) and run(1); nothing is placed on the third line, which leaves a gap
    // between items.
    corpo.linhasPorItem = 3;
    corpo.parteDoConhecimento = {
        cell(run(0), 1, first(30, col(QStringLiteral("Remetente")))),
        cell(run(0), 33, first(30, col(QStringLiteral("Destinatario")))),
        cell(run(0), 76, col(QStringLiteral("Conhecimento"))),
        cell(run(0), 88, doItem([](const FonteDaRE &f, const Registro &i) {
                 // An item whose key has no entry prints an empty cell, because value() falls back
                 // to a default-constructed result.
                 return f.dados().primeiraNota.value(chaveDoItem(i.texto(QStringLiteral("FilialLancamento")), i.texto(QStringLiteral("Controle"))));
             })),
        direita(run(0), 101, col(QStringLiteral("Volumes"))),
        direita(run(0), 111, formatted(QStringLiteral("#####0.00"), numCol(QStringLiteral("Peso")))),
        direita(run(0), 121, formatted(QStringLiteral("###,##0.00"), numCol(QStringLiteral("ValorDaNota")))),
        direita(run(0), 132, formatted(QStringLiteral("###,##0.00"), numCol(QStringLiteral("FreteTotal")))),
        cell(run(1), 1, doItem([](const FonteDaRE &, const Registro &i) {
                 const auto t = [&](const char *c) { return i.texto(QLatin1String(c)); };
                 // The separators are written whatever the fields hold, and only the address type
                 // is trimmed: "RUA  ", "A" and "10" begin the line as "RUA A, 10 - ", while an
                 // empty number would leave "RUA A,  - ".
                 return t("TipoDeEndereco").trimmed() + u' ' + t("Endereco") + QStringLiteral(", ") + t("Numero") + QStringLiteral(" - ")
                        + t("Bairro") + QStringLiteral(" - ") + t("Cidade") + QStringLiteral(" - ") + t("Uf") + QStringLiteral(" - ") + t("CEP");
             })),
    };
    // Adds just the item count and the freight. The keys have to match the names given to num in
    // the totals block letter for letter, since nothing else connects the two.
    corpo.somaConhecimento = [](const FonteDaRE &f, const Registro &item, bool) {
        soma(f, "Itens", 1);
        soma(f, "TotalFrete", item.numero(QStringLiteral("FreteTotal")));
    };
    corpo.somaNota = somaNota;
    // The sums use the same right-hand columns as the item cells, 101, 111, 121 and 132, so moving
    // a column means changing both places. The delivery count is not a running total: it is read
    // from pares in the list's data.
    corpo.totais = {
        cell(run(0), 1, dashes()),
        linha(run(1), 1, "TOTAIS DA RELACAO DE ENTREGA - CNH(s):"),
        direita(run(1), 44, formatted(QStringLiteral("#####0"), num(QStringLiteral("Itens")))),
        linha(run(1), 55, "ENTREGA(S):"),
        direita(run(1), 69, formatted(QStringLiteral("#####0"), numDaFonte([](const FonteDaRE &f) { return f.dados().pares; }))),
        direita(run(1), 101, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalVolumes")))),
        direita(run(1), 111, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalPeso")))),
        direita(run(1), 121, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("TotalValor")))),
        direita(run(1), 132, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("TotalFrete")))),
    };
    // Has to agree with the block above: the highest run() offset used there plus one, here run(1)
    // and so 2. The same relation holds in the other bodies.
    corpo.linhasDosTotais = 2;
    corpo.imprimeObservacoes = false;
    return corpo;
}

// ---- "0003": the pickups -----------------------------------------------------------------------

CorpoDaRE corpo0003()
{
    CorpoDaRE corpo;
    corpo.cabecalho = cabecalhoComTitulo(topoDaRE(QStringLiteral("RELACAO DE ENTREGA/COLETAS"), 57, LinhaDaEmpresa::Razao) + motoristaCurto(0),
                                         "COLETA   REMETENTE             BAIRRO            TELEFONE     DESTINATARIO               CIDADE   "
                                         "                VOLS          PESO");
    corpo.agrupaPorConhecimento = false;
    // Guards the two numeric cells below, which dereference the pickup without a test of their
    // own. Dropping the condition from either cell would follow a null pointer for an item that
    // has no pickup.
    const Cond achouColeta = condDoItem([](const FonteDaRE &f, const Registro &i) { return coletaDoItem(f, i) != nullptr; });
    // True for a missing pickup as well as for a blank name, so column 63 gets either the fixed
    // text or the name, and the two cells never print over each other.
    const Cond semDestinatario = condDoItem([](const FonteDaRE &f, const Registro &i) {
        const Registro *c = coletaDoItem(f, i);
        return !c || c->texto(QStringLiteral("RazaoDestinatario")).trimmed().isEmpty();
    });
    corpo.parteDoConhecimento = {
        cell(run(0), 1, daColeta("Coleta")),
        cell(run(0), 10, daColeta("RazaoRemetente", 20)),
        cell(run(0), 32, daColeta("BairroDoRemetente", 17)),
        cell(run(0), 50, daColeta("TelefoneRemetente", 14)),
        linha(run(0), 63, "NAO INFORMADO").when(semDestinatario),
        cell(run(0), 63, daColeta("RazaoDestinatario", 25)).when(!semDestinatario),
        cell(run(0), 90, daColeta("CidadeDestinatario", 20)).when(!semDestinatario),
        direita(run(0), 118, formatted(QStringLiteral("#####"), numDoItem([](const FonteDaRE &f, const Registro &i) {
                                           // Relies on the achouColeta condition attached to this
                                           // cell; coletaDoItem returns null for an item without a
                                           // pickup.
                                           return coletaDoItem(f, i)->numero(QStringLiteral("Volumes"));
                                       }))).when(achouColeta),
        direita(run(0), 132, formatted(QStringLiteral("#####0.000"), numDoItem([](const FonteDaRE &f, const Registro &i) {
                                           return coletaDoItem(f, i)->numero(QStringLiteral("Peso"));
                                       }))).when(achouColeta),
    };
    // Volumes and weight are summed from the pickup, the same record the columns print, and
    // somaNota is left unset in this body. An item without a pickup is still counted: two items,
    // one of them with a pickup of 3 volumes and weight 12.5, give Itens 2, TotalVolumes 3 and
    // TotalPeso 12.5.
    corpo.somaConhecimento = [](const FonteDaRE &f, const Registro &item, bool) {
        soma(f, "Itens", 1);
        if (const Registro *c = coletaDoItem(f, item)) {
            soma(f, "TotalVolumes", c->numero(QStringLiteral("Volumes")));
            soma(f, "TotalPeso", c->numero(QStringLiteral("Peso")));
        }
    };
    corpo.totais = {
        cell(run(0), 1, dashes()),
        linha(run(1), 1, "TOTAIS DA RELACAO DE COLETA - COLETA(s):"),
        direita(run(1), 44, formatted(QStringLiteral("#####0"), num(QStringLiteral("Itens")))),
        direita(run(1), 118, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalVolumes")))),
        direita(run(1), 132, formatted(QStringLiteral("#####0.000"), num(QStringLiteral("TotalPeso")))),
    };
    corpo.linhasDosTotais = 2;
    corpo.imprimeObservacoes = false;
    return corpo;
}

// ---- "0004": the document-release footer --------------------------------------------------------

// The footer from F (the totals' freight line): its lines by their offset from F. A footer that
// starts past line 51 goes to a new page and begins on the first body line; lines that would
// pass line 66 continue on a new page under the page header.
Custom rodape0004(QList<LayoutItem> cabecalho)
{
    // The header is captured by value because the lambda runs after corpo0004 has returned, and it
    // is drawn again on each page the footer opens.
    return custom(QStringLiteral("rodape"), [cabecalho = std::move(cabecalho)](LayoutContext &c) {
        const FonteDaRE &f = fonteDaRE(c);
        const QString sublinhado116(116, u'_');
        // Entries are offset from F, then column and text. They have to stay in ascending order of
        // offset, because the loop below moves its base forward at a page break and never looks
        // back. Equal offsets share a line, as the two signature rules at 16 do in columns 17 and
        // 83.
        QList<std::pair<int, std::pair<int, QString>>> linhas{
            {4, {52, QStringLiteral("SAIDA DE DOCUMENTOS")}},
            {5, {1, QStringLiteral("[  ] FATURAS..: ") + sublinhado116}},
            {6, {1, QStringLiteral("[  ] CANHOTOS.: ") + sublinhado116}},
            {7, {1, QStringLiteral("[  ] OUTROS...: ") + sublinhado116}},
            {8, {1, QString(16, u' ') + sublinhado116}},
            {11, {1, (QStringLiteral("HORA DE SAIDA:  ") + QString(25, u'_')).leftJustified(91, u' ') + QStringLiteral("HORA DE CHEGADA ")
                          + QString(25, u'_')}},
            {16, {17, QString(49, u'_')}},
            {16, {83, QString(49, u'_')}},
            {17, {1, QStringLiteral("MOTORISTA....:              ") + f.dados().lista.texto(QStringLiteral("NomeDoMotorista"))}},
            {17, {101, QStringLiteral("CONFERENTE")}},
            {19, {25, QStringLiteral("O CONHECIMENTO DE TRANSPORTE  RODOVIARIO  DE  CARGA SERA EMITIDO POSTERIORMENTE")}},
            {20, {25, QStringLiteral("E ENVIADO AO TOMADOR DO SERVICO. PROCEDIMENTO AUTORIZADO PROCESSO DTR 13.028/90")}},
        };
        if (!f.dados().observacoes.isEmpty()) {
            // The label is 13 characters wide from column 1, so the first observation, which has
            // the same offset 22, follows it on the same line at column 14. Later ones go one line
            // further down each, cut to 80 characters.
            linhas.append({22, {1, QStringLiteral("OBSERVACAO.: ")}});
            for (int i = 0; i < f.dados().observacoes.size(); ++i)
                linhas.append({22 + i, {14, f.dados().observacoes.at(i).left(80)}});
        }
        int base = c.line;   // F
        // The page number is read once and then counted here, since the footer opens pages by
        // itself.
        int pagina = int(f.number(QLatin1String(Pagina)));
        const auto novaPagina = [&](LayoutContext &ctx) {
            ctx.job.newPage();
            // Stored before the header is drawn, so that any header cell reading the page number
            // finds the new one.
            f.corrente(QLatin1String(Pagina), ++pagina);
            // The header is drawn with a copy of the context, so setting its line to 1 leaves the
            // line of the footer's own context alone.
            LayoutContext h = ctx;
            h.line = 1;
            renderItems(cabecalho, h);
        };
        if (base > 51) {
            novaPagina(c);
            base = 13 - 4;
        }
        for (const auto &[offset, texto] : linhas) {
            int l = base + offset;
            if (l > 66) {
                novaPagina(c);
                base = 13 - offset;
                l = 13;
            }
            c.job.print(l, texto.first, texto.second);
        }
    });
}

QList<LayoutItem> cabecalho0004()
{
    QList<LayoutItem> l = topoDaRE(QStringLiteral("RELACAO DE ENTREGA E COLETA"), 52, LinhaDaEmpresa::Razao);
    l += {
        cell(5, 1, lit(QStringLiteral("MOTORISTA.: ")) + fld(QStringLiteral("NomeDoMotorista"))),
        cell(5, 57, lit(QStringLiteral("CART. HABILITACAO: ")) + fld(QStringLiteral("Cnh"))),
        linha(5, 99, "PLACA.................:"),
        cell(5, 125, first(8, fld(QStringLiteral("Placa")))),
        cell(6, 1, lit(QStringLiteral("C.P.F.....: ")) + fld(QStringLiteral("Motorista"))),
        cell(6, 57, lit(QStringLiteral("VALIDADE.........: ")) + first(10, fld(QStringLiteral("ValidadeDaCnh")))),
        cell(7, 57, lit(QStringLiteral("PROPRIETARIO.....: ")) + fld(QStringLiteral("NomeDoProprietario"))),
        cell(8, 57, lit(QStringLiteral("TELEFONE.........: ")) + fld(QStringLiteral("Telefone")) + lit(QStringLiteral(" ou "))
                        + fld(QStringLiteral("Celular"))),
        cell(9, 57, impressoEm(), print::Bold),
    };
    return cabecalhoComTitulo(l, "CONHEC FIL-SIG NOTA FISCAL  REMETENTE                       DESTINATARIO                          VOLS  "
                                 "    PESO    VALOR MERCADORIA");
}

CorpoDaRE corpo0004()
{
    CorpoDaRE corpo;
    // Has to be set before totais, which passes a copy of it to rodape0004 for the footer's extra
    // pages.
    corpo.cabecalho = cabecalho0004();
    corpo.parteDoConhecimento = {
        cell(run(0), 8, first(3, col(QStringLiteral("Filial")))),
        cell(run(0), 12, daFonte([](const FonteDaRE &f) { return f.dados().siglaDaFilialDaLista; })),
        cell(run(0), 29, first(30, col(QStringLiteral("Remetente")))),
        cell(run(0), 61, first(28, col(QStringLiteral("Destinatario")))),
    };
    // The note cells share run(0) with the shipment cells and therefore use columns those leave
    // free, such as 16, between the branch code at 12 and the sender at 29.
    corpo.parteDaNota = {
        cell(run(0), 16, col(QStringLiteral("NotaFiscal"))),
        direita(run(0), 102, col(QStringLiteral("Volumes"))),
        direita(run(0), 112, formatted(QStringLiteral("#####0.00"), numCol(QStringLiteral("Peso")))),
        direita(run(0), 132, formatted(QStringLiteral("###,##0.00"), numCol(QStringLiteral("ValorDaNota")))),
    };
    corpo.somaNota = somaNota;
    // The order of the last entries matters. The freight cell prints only when freteDaRE holds a
    // value, but SetLine moves to run(2) in either case, and rodape0004 then takes that line as F.
    // If SetLine came after the footer or went away, the footer would count its offsets from some
    // other line.
    corpo.totais = {
        cell(run(0), 1, dashes()),
        linha(run(1), 1, "TOTAIS DA R.E - ENTREGA(S):"),
        direita(run(1), 33, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalDeEntrega")))),
        linha(run(1), 50, "COLETA(S):"),
        direita(run(1), 64, formatted(QStringLiteral("#####0"), num(QStringLiteral("QtdeColetas")))),
        cell(run(1), 78, lit(QStringLiteral("Qtde NF.: ")) + fld(QStringLiteral("QtdeNF"))),
        direita(run(1), 102, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalVolumes")))),
        direita(run(1), 112, formatted(QStringLiteral("#####0.00"), num(QStringLiteral("TotalPeso")))),
        direita(run(1), 132, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("TotalValor")))),
        direita(run(2), 132, formatted(QStringLiteral("###,##0.00"), numDaFonte([](const FonteDaRE &f) { return f.dados().freteDaRE.value_or(0); })))
            .when(Cond([](const LayoutContext &c) { return fonteDaRE(c).dados().freteDaRE.has_value(); })),
        SetLine{run(2), {}},
        rodape0004(corpo.cabecalho),
    };
    // Counts the rule, the totals line and the freight line. The footer is left out of this number
    // because it handles its own page breaks.
    corpo.linhasDosTotais = 3;
    corpo.imprimeObservacoes = false;
    return corpo;
}

// ---- "0005": the numbered delivery sequence ----------------------------------------------------

CorpoDaRE corpo0005()
{
    CorpoDaRE corpo;
    corpo.cabecalho = cabecalhoComTitulo(topoDaRE(QStringLiteral("RELACAO DE ENTREGA E COLETA"), 52, LinhaDaEmpresa::Razao) + motoristaCurto(0)
                                             + QList<LayoutItem>{cell(9, 57, impressoEm(), print::Bold)},
                                         "ORDEM   NOTA/CNH      DESTINATARIO          LOCAL DE ENTREGA                          BAIRRO         "
                                         "CIDADE         CEP       SETOR ");
    corpo.agrupaPorConhecimento = false;
    // The first column prints the running total Sequencia rather than a field of the item. In the
    // address, the outer trim removes the space left by an empty type and the one after the comma:
    // no type, "AV B" and "5" give "AV B, 5", and without the number the result is "AV B,".
    corpo.parteDoConhecimento = {
        cell(run(0), 1, formatted(QStringLiteral("#####0"), num(QStringLiteral("Sequencia")))),
        cell(run(0), 9, col(QStringLiteral("FilialLancamento")) + lit(QStringLiteral("-")) + col(QStringLiteral("Conhecimento"))),
        cell(run(0), 23, first(20, col(QStringLiteral("Destinatario")))),
        cell(run(0), 45, trim(trim(col(QStringLiteral("TipoDeEndereco"))) + lit(QStringLiteral(" ")) + trim(col(QStringLiteral("Endereco")))
                              + lit(QStringLiteral(", ")) + trim(col(QStringLiteral("Numero"))))),
        cell(run(0), 87, first(13, col(QStringLiteral("Bairro")))),
        cell(run(0), 102, col(QStringLiteral("Uf")) + lit(QStringLiteral(" ")) + first(10, col(QStringLiteral("Cidade")))),
        cell(run(0), 117, col(QStringLiteral("CEP"))),
        cell(run(0), 127, first(8, trim(col(QStringLiteral("CodigoDoSetor"))))),
    };
    // numbered over the pages
    corpo.somaConhecimento = [](const FonteDaRE &f, const Registro &, bool) { soma(f, "Sequencia", 1); };
    // Set although this body has no parteDaNota: the block below prints TotalPeso and TotalValor,
    // and somaConhecimento adds neither.
    corpo.somaNota = somaNota;
    corpo.totais = {
        cell(run(0), 1, dashes()),
        linha(run(1), 1, "ENTREGAS/COELTAS:"),
        direita(run(1), 31, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalDeEntrega")))),
        linha(run(2), 1, "PESO TOTAL      :"),
        direita(run(2), 31, formatted(QStringLiteral("#####0.00"), num(QStringLiteral("TotalPeso")))),
        linha(run(3), 1, "VALOR DA NOTA   :"),
        direita(run(3), 31, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("TotalValor")))),
    };
    // The rule on run(0) and three stacked label and figure lines, run(1) to run(3).
    corpo.linhasDosTotais = 4;
    corpo.imprimeObservacoes = false;
    return corpo;
}

// ---- "0006": district and telephone ------------------------------------------------------------

CorpoDaRE corpo0006()
{
    CorpoDaRE corpo;
    corpo.cabecalho = cabecalhoComTitulo(topoDaRE(QStringLiteral("RELACAO DE ENTREGA E COLETA"), 52, LinhaDaEmpresa::Razao) + motoristaCurto(0)
                                             + QList<LayoutItem>{cell(9, 57, impressoEm())},
                                         "CNH/COL     C/E  REMETENTE           BAIRRO               TELEFONE      DESTINATARIO         "
                                         "CIDADE                   VOLS      PESO");
    // This local name hides lay::col, which is why the cells below write the namespace out; a
    // plain col(...) here would not compile as a column lookup.
    const Cond col = ehCol();
    // Tests the CnpjDestinatario field, not the name as "0003" does, so a pickup that has a name
    // but a blank CnpjDestinatario prints the fixed text.
    const Cond semDestinatario = condDoItem([](const FonteDaRE &f, const Registro &i) {
        const Registro *c = coletaDoItem(f, i);
        return !c || c->texto(QStringLiteral("CnpjDestinatario")).trimmed().isEmpty();
    });
    // Judged apart from the recipient, so a pickup can show its recipient's name next to a city
    // that is not informed.
    const Cond semCidade = condDoItem([](const FonteDaRE &f, const Registro &i) {
        const Registro *c = coletaDoItem(f, i);
        return !c || c->texto(QStringLiteral("Cidade")).trimmed().isEmpty();
    });
    // Columns 38, 73 and 94 each have rival cells whose conditions exclude one another: a delivery
    // takes the value from the item, a pickup from its own record or the fixed text. A new variant
    // has to keep the conditions disjoint, or two texts land on the same column. The telephone at
    // 59 is printed for pickups only.
    corpo.parteDoConhecimento = {
        cell(run(0), 1, doItem([](const FonteDaRE &, const Registro &i) { return referenciaDoConhecimento(i); })),
        cell(run(0), 13, lay::col(QStringLiteral("Tipo"))),
        cell(run(0), 18, first(18, lay::col(QStringLiteral("Remetente")))),
        cell(run(0), 38, first(18, lay::col(QStringLiteral("Bairro")))).when(!col),
        cell(run(0), 73, first(18, lay::col(QStringLiteral("Destinatario")))).when(!col),
        cell(run(0), 94, first(20, lay::col(QStringLiteral("Cidade")))).when(!col),
        cell(run(0), 38, daColeta("BairroRemetente", 18)).when(col),
        cell(run(0), 59, daColeta("TelefoneRemetente", 15)).when(col),
        linha(run(0), 73, "NAO INFORMADO").when(col && semDestinatario),
        // the pickup's recipient by name, where the city stood by a slip
        cell(run(0), 73, daColeta("RazaoDestinatario", 18)).when(col && !semDestinatario),
        cell(run(0), 94, daColeta("Cidade", 20)).when(col && !semCidade),
        linha(run(0), 94, "NAO INFORMADO").when(col && semCidade),
    };
    // Volumes and weight are taken note by note, on the same line offset as the shipment cells and
    // to the right of them.
    corpo.parteDaNota = {
        direita(run(0), 122, lay::col(QStringLiteral("Volumes"))),
        direita(run(0), 132, formatted(QStringLiteral("####0.000"), numCol(QStringLiteral("Peso")))),
    };
    corpo.somaNota = somaNota;
    corpo.totais = {
        cell(run(0), 1, dashes()),
        linha(run(1), 1, "TOTAIS DA R.E - ENTREGA(S):"),
        direita(run(1), 33, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalDeEntrega")))),
        linha(run(1), 50, "COLETA(S):"),
        direita(run(1), 64, formatted(QStringLiteral("#####0"), num(QStringLiteral("QtdeColetas")))),
        cell(run(1), 78, lit(QStringLiteral("Qtde NF.: ")) + fld(QStringLiteral("QtdeNF"))),
        direita(run(1), 122, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalVolumes")))),
        direita(run(1), 132, formatted(QStringLiteral("####0.000"), num(QStringLiteral("TotalPeso")))),
    };
    corpo.linhasDosTotais = 2;
    corpo.imprimeObservacoes = false;
    return corpo;
}

// ---- "0007" and "0008": campaign stores --------------------------------------------------------

Text daCampanha(const char *campo, int largura = 0)
{
    // Follows the rules of daColeta for the campaign record: 0 means no cut, a missing record
    // gives an empty text, and campo has to outlive the layout.
    return doItem([=](const FonteDaRE &f, const Registro &item) {
        const Registro *c = campanhaDoItem(f, item);
        const QString t = c ? c->texto(QLatin1String(campo)) : QString();
        return largura > 0 ? t.left(largura) : t;
    });
}
// The store counts only when the campaign lists it.
Text daLoja(const char *campo, int largura)
{
    return doItem([=](const FonteDaRE &f, const Registro &item) {
        const Registro *c = campanhaDoItem(f, item);
        // A campaign with a blank LojaDaCampanha counts as having no store, so the text is empty
        // even when the requested field holds something.
        if (!c || c->texto(QStringLiteral("LojaDaCampanha")).trimmed().isEmpty())
            return QString();
        return c->texto(QLatin1String(campo)).left(largura);
    });
}

CorpoDaRE corpoDaCampanha(bool entrega)
{
    // Serves two layouts. The flag changes the company line, the last heading, the last note
    // column and whether the value total is printed; everything else is common, so an edit here
    // affects both "0007" and "0008".
    CorpoDaRE corpo;
    corpo.cabecalho = cabecalhoComTitulo(
        topoDaRE(QStringLiteral("RELACAO DE ENTREGA E COLETA"), 52, entrega ? LinhaDaEmpresa::Razao : LinhaDaEmpresa::Campanha)
            + blocoDaCampanha(22),
        entrega ? "LOJA                     BANDEIR  CIDADE    UF CAMPANHA                               CNH/COL     C/E   VOLS      PESO  "
                  "    ENTREGA."
                : "LOJA                     BANDEIR  CIDADE    UF CAMPANHA                               CNH/COL     C/E   VOLS      PESO  "
                  "    VLR MERC");
    // Hides lay::col as in corpo0006, hence the qualified calls below.
    const Cond col = ehCol();
    // Deliveries show the store and pickups the sender, chosen by opposite conditions. The cuts
    // fit the columns: nine characters of city from 35 end at 43, so "SAO PAULO" is followed at
    // once by "-SP" at 44. The hyphens are literals, so a delivery without a store still prints
    // "-" in column 1. The shipment number keeps its last eight characters: "0000123456" becomes
    // "00123456".
    corpo.parteDoConhecimento = {
        cell(run(0), 1, daLoja("NumeroDaLoja", 10) + lit(QStringLiteral("-"))).when(!col),
        cell(run(0), 12, daLoja("Fantasia", 12)).when(!col),
        cell(run(0), 26, daLoja("Bandeira", 7)).when(!col),
        cell(run(0), 35, first(9, lay::col(QStringLiteral("Cidade")))).when(!col),
        cell(run(0), 44, lit(QStringLiteral("-")) + first(2, trim(lay::col(QStringLiteral("Uf"))))).when(!col),
        cell(run(0), 1, first(24, lay::col(QStringLiteral("Remetente")))).when(col),
        cell(run(0), 35, first(9, lay::col(QStringLiteral("Cidade")))).when(col),
        cell(run(0), 44, lit(QStringLiteral("-")) + lay::col(QStringLiteral("Uf"))).when(col),
        cell(run(0), 48, daCampanha("CodigoDaCampanhaVRK") + lit(QStringLiteral("-"))),
        cell(run(0), 59, daCampanha("DescricaoDaCampanha", 26)),
        cell(run(0), 87, doItem([](const FonteDaRE &, const Registro &i) { return i.texto(QStringLiteral("Conhecimento")).trimmed().right(8); })),
        cell(run(0), 99, lay::col(QStringLiteral("Tipo"))),
    };
    corpo.parteDaNota = {
        direita(run(0), 108, formatted(QStringLiteral("########0"), numCol(QStringLiteral("Volumes")))),
        direita(run(0), 118, formatted(QStringLiteral("#####0.00"), numCol(QStringLiteral("Peso")))),
    };
    // Ten characters from column 123 end at 132, the right-hand column that ValorDaNota uses in
    // the other variant.
    if (entrega)
        corpo.parteDaNota.append(cell(run(0), 123, first(10, lay::col(QStringLiteral("Efetivacao"))), print::Bold));
    else
        corpo.parteDaNota.append(direita(run(0), 132, formatted(QStringLiteral("##,###,##0.00"), numCol(QStringLiteral("ValorDaNota")))));
    corpo.somaNota = somaNota;
    corpo.totais = {
        cell(run(0), 1, dashes()),
        linha(run(1), 1, "TOTAIS DA R.E - ENTREGA(S):"),
        direita(run(1), 33, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalDeEntrega")))),
        linha(run(1), 50, "COLETA(S):"),
        direita(run(1), 63, formatted(QStringLiteral("#####0"), num(QStringLiteral("QtdeColetas")))),
        cell(run(1), 78, lit(QStringLiteral("Qtde NF.: ")) + fld(QStringLiteral("QtdeNF"))),
        direita(run(1), 108, formatted(QStringLiteral("########0"), num(QStringLiteral("TotalVolumes")))),
        direita(run(1), 118, formatted(QStringLiteral("#####0.00"), num(QStringLiteral("TotalPeso")))),
        cell(run(2), 1, dashes()),
        linha(run(3), 1, "[ *** OBSERVACOES *** ]", print::Bold),
    };
    // Position 8 comes after the weight total and before the second rule, which keeps the value
    // with the other run(1) cells. Adding or removing a cell earlier in the list shifts this
    // index.
    if (!entrega)
        corpo.totais.insert(8, direita(run(1), 132, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("TotalValor")))));
    // The block ends with the observations title on run(3), and imprimeObservacoes keeps its
    // default here, whereas the other bodies turn it off.
    corpo.linhasDosTotais = 4;
    return corpo;
}

DefinicaoDaRE definicao(CorpoDaRE corpo, print::PageLook aparencia, bool fendral, bool salvar = false)
{
    // zeraTotais stands before the page loop because the definition is reused from one printing to
    // the next, and sums left from an earlier list would otherwise carry over. The body is taken
    // by value and moved into the loop, which then owns it.
    return DefinicaoDaRE{{paginaDaRE(), {zeraTotais(), paginasDaRE(std::move(corpo))}}, aparencia, fendral, salvar};
}

} // namespace

const DefinicaoDaRE &layoutRE0002()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. Nothing belonging to one particular list may be read
    // while the body is being built.
    static const DefinicaoDaRE d = definicao(corpo0002(), print::PageLook::Striped, false);
    return d;
}
const DefinicaoDaRE &layoutRE0003()
{
    static const DefinicaoDaRE d = definicao(corpo0003(), print::PageLook::Ruled, true);
    return d;
}
const DefinicaoDaRE &layoutRE0004()
{
    static const DefinicaoDaRE d = definicao(corpo0004(), print::PageLook::Ruled, false);
    return d;
}
const DefinicaoDaRE &layoutRE0005()
{
    // The one definition in this group that passes true for salvar; the others leave it at false.
    static const DefinicaoDaRE d = definicao(corpo0005(), print::PageLook::Striped, false, true);
    return d;
}
const DefinicaoDaRE &layoutRE0006()
{
    static const DefinicaoDaRE d = definicao(corpo0006(), print::PageLook::Striped, true);
    return d;
}
const DefinicaoDaRE &layoutRE0007()
{
    // The variant with the goods value: its last column and its totals line carry ValorDaNota and
    // TotalValor.
    static const DefinicaoDaRE d = definicao(corpoDaCampanha(false), print::PageLook::Striped, true);
    return d;
}
const DefinicaoDaRE &layoutRE0008()
{
    // The variant with Efetivacao in bold as its last column and no value total.
    static const DefinicaoDaRE d = definicao(corpoDaCampanha(true), print::PageLook::Striped, true);
    return d;
}

} // namespace cv::delivery
