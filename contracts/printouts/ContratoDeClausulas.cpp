/*
 * Prints the freight contract written out in clauses, three pages of 66 lines by 129 columns, and
 * registers it as layout "0001". The pages are lists of layout items built once: fixed wording,
 * fields of the datasets in TForm_Cfv, and blocks of wording that an installation can replace line
 * by line. montaContratoDeClausulas() wraps the form and the configuration in a FonteDoContrato
 * and renders the items in order. Below a list of variable length, positions count from a running
 * line that linhaDepoisDaLista() sets, so that item must come before the cells that use run().
 */
#include "contracts/printouts/ContratoDeClausulas.h"

#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/FonteDoContrato.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "contracts/printouts/InstrumentosDeSubcontratacao.h"
#include "contracts/printouts/TextosDaInstalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextLayout.h"
#include "shell/Config.h"
#include "shell/Diversos.h"
#include "shell/Formatacao.h"

#include <memory>

namespace cv::contracts::printouts {

using namespace print::layout;
using print::Bold;
using print::Expanded;

namespace {

// Section that holds an installation's own wording. Its keys are the block's name, a dot and the
// line number from 1, such as "Paragrafo5.2".
const QString SecaoDasClausulas = QStringLiteral("Contrato0001");

// One block of wording. Its name is both what the page functions ask for and the first part of the
// installation's key, so a change of name must be made in all these places.
struct TrechoDasClausulas {
    const char *nome;
    bool titulo;                      // a clause's title, bold
    // The size of this list also limits what an installation can replace, since lines past it are
    // never asked for. An empty string is a blank line that still has its number: Paragrafo21 has
    // two lines of text and three that print blank unless the installation fills them.
    QList<const char *> linhas;       // the default wording, one printed line each
};

// The wording that carries no data, block by block.
const QList<TrechoDasClausulas> &trechosDasClausulas()
{
    // Built on the first call and kept, so the reference returned stays valid. Names must be
    // unique: a second block of the same name would get cells on the page, but its wording would
    // never be found, because the look-up stops at the first match. The order of the blocks does
    // not affect the print, as they are placed by name.
    static const QList<TrechoDasClausulas> t{
        {"Objeto", false,
         {"O presente contrato tem por objeto a prestação de serviços de transporte rodoviário de cargas, nos termos da Lei 7.290/84."}},
        {"Obrigacoes", false,
         {"Parágrafo 4º - O CONTRATADO obriga-se a transportar com segurança e zelo as mercadorias constantes das No-"}},
        {"Paragrafo5", false,
         {"Parágrafo 5º - Nos fretes \"CIF\" o CONTRATADO obriga-se a colher a assinatura, o nome legível, o documento e a data de",
          "recebimento do destinatário nos canhotos das Notas Fiscais e nos Conhecimentos de Transporte, devolvendo-os à CONTRATANTE",
          "ao término da viagem; a falta de qualquer comprovante impede o acerto do saldo do frete."}},
        {"Paragrafo6", false,
         {"Parágrafo 6º - O CONTRATADO responde pela guarda e conservação da carga desde o carregamento até a entrega, devendo zelar",
          "pela sua integridade e acondicionamento, não permitir caronas nem desviar o itinerário, e estacionar somente em locais",
          "seguros e vigiados."}},
        {"Paragrafo7", false,
         {"Parágrafo 7º - O CONTRATADO obriga-se a comunicar-se por telefone com a CONTRATANTE a cada 24 (vinte e quatro) horas,",
          "informando a sua localização e qualquer ocorrência com o veículo ou com a carga."}},
        {"Paragrafo8", false,
         {"Parágrafo 8º - O CONTRATADO obriga-se a manter o veículo coberto com lona em bom estado e a carga amarrada com cordas,",
          "respondendo pelos danos causados por chuva, umidade ou queda de mercadorias."}},
        {"Paragrafo9", false,
         {"Parágrafo 9º - O CONTRATADO obriga-se a entregar a carga no prazo combinado; o atraso injustificado sujeita-o à multa de",
          "30% (trinta por cento) do valor do frete contratado, descontada no acerto do saldo."}},
        {"Clausula5", true, {"Cláusula 5ª - DA RESPONSABILIDADE"}},
        {"Paragrafo10", false,
         {"Parágrafo 10º - As faltas, avarias e extravios de mercadorias verificados na entrega são de responsabilidade do CONTRATADO,",
          "que autoriza o desconto dos seus valores no pagamento do frete."}},
        {"Paragrafo11", false,
         {"Parágrafo 11º - As multas de trânsito e as decorrentes de excesso de peso ou de irregularidade do veículo ou do motorista",
          "correm por conta do CONTRATADO."}},
        {"Paragrafo12", false,
         {"Parágrafo 12º - O CONTRATADO responde civil e criminalmente pelos danos que causar a terceiros durante a execução do",
          "transporte, isentando a CONTRATANTE de qualquer responsabilidade."}},
        {"Paragrafo14", false,
         {"Parágrafo 14º - Do valor do frete serão descontados os adiantamentos, os impostos e as contribuições retidos na forma da",
          "lei e os demais valores lançados acima."}},
        {"Paragrafo15", false,
         {"Parágrafo 15º - O saldo do frete será pago após a entrega da carga e a devolução dos comprovantes de entrega, no prazo",
          "combinado entre as partes."}},
        {"Paragrafo16", false,
         {"Parágrafo 16º - As despesas com combustível, pedágios não antecipados, alimentação, estadia e manutenção do veículo",
          "durante a viagem correm por conta do CONTRATADO, salvo as expressamente lançadas neste contrato.",
          ""}},
        {"Clausula7", true, {"Cláusula 7ª - DO SEGURO"}},
        {"Paragrafo17", false,
         {"Parágrafo 17º - O seguro da carga é contratado pela CONTRATANTE; as perdas não cobertas pela apólice por culpa do",
          "CONTRATADO serão por ele indenizadas."}},
        {"Clausula8", true, {"Cláusula 8ª - DA INEXISTÊNCIA DE VÍNCULO EMPREGATÍCIO"}},
        {"Paragrafo18", false,
         {"Parágrafo 18º - O presente contrato não gera vínculo empregatício entre a CONTRATANTE e o CONTRATADO ou os seus prepostos,",
          "sendo o CONTRATADO transportador autônomo."}},
        {"Clausula9", true, {"Cláusula 9ª - DA RESCISÃO"}},
        {"Paragrafo19", false,
         {"Parágrafo 19º - O descumprimento de qualquer cláusula deste contrato dá à parte prejudicada o direito de rescindi-lo,",
          "independente de aviso ou notificação.", ""}},
        {"Paragrafo20", false,
         {"Parágrafo 20º - Rescindido o contrato por culpa do CONTRATADO, a carga será entregue onde a CONTRATANTE indicar, e o",
          "frete será pago na proporção do percurso realizado, descontadas as despesas causadas.", ""}},
        {"Paragrafo21", false,
         {"Parágrafo 21º - A tolerância de qualquer das partes quanto ao descumprimento das obrigações da outra não significa",
          "renúncia nem alteração do que aqui se contratou.", "", "", ""}},
        {"Clausula10", true, {"Cláusula 10ª - DA VIGÊNCIA"}},
        {"Paragrafo22", false,
         {"Parágrafo 22º - Este contrato vigora desde a sua assinatura até a entrega da carga e o acerto do saldo do frete,",
          "abrangendo exclusivamente a viagem nele descrita."}},
        {"Clausula11", true, {"Cláusula 11ª - DO FORO"}},
        {"Paragrafo23", false,
         {"Parágrafo 23º - As partes elegem o foro da comarca da sede da CONTRATANTE para dirimir as questões oriundas deste",
          "contrato, com renúncia a qualquer outro, por mais privilegiado que seja."}},
    };
    return t;
}

// A block's lines from `linha` on, one per line; the installation's text read at print time.
QList<LayoutItem> trechoDasClausulas(const char *nome, LinePos linha)
{
    // A name that is not in the table gives an empty list, so the block would vanish from the page
    // without an error.
    QList<LayoutItem> l;
    for (const TrechoDasClausulas &t : trechosDasClausulas()) {
        if (QLatin1String(t.nome) != QLatin1String(nome))
            continue;
        for (int i = 0; i < t.linhas.size(); ++i) {
            // Works on a copy, so a block can start at a fixed line or at a running one: from
            // run(5) the third line of a block lands on run(7).
            LinePos p = linha;
            p.line += i;
            const QString trecho = QLatin1String(nome);
            // The layout is built once but this function runs at each print, which is why it
            // captures the name and index by value and looks the text up again. value(i) gives an
            // empty string if the line does not exist.
            l << cell(p, 1, Text([trecho, i](const LayoutContext &) { return trechoDoContratoDeClausulas(trecho).value(i); }),
                      t.titulo ? Bold : 0);
        }
    }
    return l;
}

// pad(x, n): x cut to n and filled with blanks to n.
Text padDasClausulas(int n, const Text &t)
{
    // The fixed width keeps whatever follows in its column: with n = 5 "RUA" and "AVENIDA" both
    // take five places, the second as "AVENI".
    return Text([n, t](const LayoutContext &c) { return shell::EspacosADireita(t(c).left(n), n); });
}

// Field reference in the form "Filial.Cidade", dataset first.
Text deDasClausulas(const char *conjunto, const char *campo) { return fld(QLatin1String(conjunto) + u'.' + QLatin1String(campo)); }

Text enderecoDasClausulas(const char *p)
{
    // Gives for example "RUA A nº 10 CENTRO-CAMPINAS-SP". The separators are fixed text, so an
    // empty field still leaves its blank or hyphen behind.
    return trim(deDasClausulas(p, "TipoDeEndereco")) + " " + trim(deDasClausulas(p, "Endereco")) + " nº " +
           trim(deDasClausulas(p, "Numero")) + " " + trim(deDasClausulas(p, "Bairro")) + "-" + trim(deDasClausulas(p, "Cidade")) + "-" +
           trim(deDasClausulas(p, "Uf"));
}

QString reguaDasClausulas(int n) { return QString(n, u'-'); }

QList<LayoutItem> rodapeDasClausulas(const char *pagina)
{
    return {cell(63, 1, reguaDasClausulas(129)),
            cell(64, 79, "CONTRATO DE FRETE NR: " + fld(QStringLiteral("Contrato")) + " - Página.: " + QString::fromUtf8(pagina), Bold)};
}

QList<LayoutItem> pessoaDasClausulas(const char *p, int linha, const char *legenda)
{
    // Takes three lines: with the owner at 16 it fills 16 to 18, and the caller puts the document
    // captions on 19 and the telephones on 20.
    return {
        cell(linha, 1, QString::fromUtf8(legenda) + first(60, deDasClausulas(p, "Nome"))),
        cell(linha + 1, 1, "   Endereço               : " + enderecoDasClausulas(p)),
        cell(linha + 2, 1, "   C.P.F/MF               : " + deDasClausulas(p, "CnpjCpf")),
    };
}

QList<LayoutItem> documentoDasClausulas(int linha)
{
    // Captions alone, with no data behind them; the same line serves owner and driver.
    return {cell(linha, 1, "   R.G. nº                : "), cell(linha, 60, "Órgão Emissor: "), cell(linha, 90, "Data              : ")};
}

QList<LayoutItem> telefonesDasClausulas(const char *p, int linha)
{
    return {cell(linha, 1, "   Telefone Residêncial   : " + first(20, deDasClausulas(p, "Telefone"))),
            cell(linha, 90, "Telefone Celular  : " + first(20, deDasClausulas(p, "Celular")))};
}

QList<LayoutItem> veiculoDasClausulas(const char *v, int linha, const char *renavam)
{
    // Takes five lines, `linha` to `linha` + 4: the vehicle at 31 ends on 35 and the second one at
    // 38 ends on 42, which leaves room for the headings on 37 and 44. The caption of the third
    // line comes from the caller because the two blocks word it differently.
    return {
        cell(linha, 1, "   Tipo                   : " + deDasClausulas(v, "TipoVeiculo")),
        cell(linha + 1, 1, "   Placa                  : " + deDasClausulas(v, "Placa")),
        cell(linha + 1, 60, "Cidade       : " + deDasClausulas(v, "Cidade")),
        cell(linha + 1, 90, "UF                : " + deDasClausulas(v, "Uf")),
        cell(linha + 2, 1, QString::fromUtf8(renavam) + deDasClausulas(v, "Certificado")),
        cell(linha + 2, 60, "Chassi nº    : " + deDasClausulas(v, "Chassi")),
        cell(linha + 3, 1, "   Certificado            : " + deDasClausulas(v, "Registro")),
        cell(linha + 3, 60, "Registro nº  : " + deDasClausulas(v, "Registro")),
        cell(linha + 4, 1, "   Cor                    : " + first(20, deDasClausulas(v, "Cor"))),
        cell(linha + 4, 60, "Ano          : " + deDasClausulas(v, "Ano")),
        cell(linha + 4, 90, "Modelo            : " + deDasClausulas(v, "MarcaVeiculo")),
    };
}

// The running line set to `base` plus the rows of a list.
Custom linhaDepoisDaLista(const QString &lista, int base)
{
    return custom("depois" + lista, [lista, base](LayoutContext &c) { c.line = base + c.source.rowCount(lista); });
}

Custom novaPaginaDasClausulas()
{
    // Must be the first item of a page's list, because the line numbers that follow count from the
    // top of the new page. Page 1 has no such item.
    return custom(QStringLiteral("novaPagina"), [](LayoutContext &c) { c.job.newPage(); });
}

QList<LayoutItem> pagina1DasClausulas()
{
    const char *fi = "Filial";
    QList<LayoutItem> l{
        cell(1, 3, lit(QStringLiteral("CONTRATO DE PRESTAÇÃO SERVIÇOS ENTRE AUTONOMO E TRANSPORTADORA")), Bold | Expanded),
        cell(2, 1, reguaDasClausulas(129)),
        cell(3, 1, "A " + padDasClausulas(39, deDasClausulas(fi, "RazaoSocial")) + ", Inscrita no CNPJ/MF sob nº " +
                       padDasClausulas(18, deDasClausulas(fi, "Cnpj")) + ", Inscrição Estadual nº " +
                       padDasClausulas(15, deDasClausulas(fi, "Inscricao")) + " ,"),
        cell(4, 1, "com sede a " + padDasClausulas(5, deDasClausulas(fi, "TipoDeEndereco")) + " " +
                       first(40, deDasClausulas(fi, "Endereco")) + "," + padDasClausulas(5, deDasClausulas(fi, "Numero")) +
                       ", bairro " + padDasClausulas(20, deDasClausulas(fi, "Bairro")) + " na cidade de " +
                       padDasClausulas(25, deDasClausulas(fi, "Cidade")) + "-" + padDasClausulas(2, deDasClausulas(fi, "Uf")) +
                       ",  neste  ato"),
        cell(5, 1, "representado pelo seu representante legal doravante chamado de CONTRATANTE e de outro lado o Sr. " +
                       padDasClausulas(31, deDasClausulas("Motorista", "Nome")) + ","),
        cell(6, 1, "brasileiro, residente e domiciliado à " + padDasClausulas(5, deDasClausulas("Motorista", "TipoDeEndereco")) +
                       padDasClausulas(40, deDasClausulas("Motorista", "Endereco")) + " " +
                       padDasClausulas(5, deDasClausulas("Motorista", "Numero")) + ", bairro " +
                       first(20, deDasClausulas("Motorista", "Bairro")) + " na cidade  de"),
        cell(7, 1, padDasClausulas(20, deDasClausulas("Motorista", "Cidade")) + "-" + padDasClausulas(2, deDasClausulas("Motorista", "Uf")) +
                       ", doravante chamado de CONTRATADO, acertam o seguinte termo para o contrato de prestação de serviços rodo-"),
        cell(8, 1, "viários de cargas:"),
        cell(10, 1, "Cláusula 1ª - DO OBJETO", Bold),
    };
    l << trechoDasClausulas("Objeto", 11);
    l << cell(13, 1, "Cláusula 2ª - DA PROPRIEDADE DO VEÍCULO E DO MOTORISTA", Bold)
      << cell(14, 1, "Parágrafo 1º - Proprietário e Motorista do veículo.");
    l << pessoaDasClausulas("Proprietario", 16, "a) Proprietário do Veículo: ") << documentoDasClausulas(19)
      << telefonesDasClausulas("Proprietario", 20);
    l << pessoaDasClausulas("Motorista", 22, "b) Motorista do Veículo   : ") << documentoDasClausulas(25)
      << cell(26, 1, "   C.H.H. nº              : " + first(20, deDasClausulas("Motorista", "Cnh")))
      << cell(26, 60, "Categoria    : ") << cell(26, 90, "Data              : ") << telefonesDasClausulas("Motorista", 27);
    l << cell(29, 1, "Cláusula 3ª - DOS DADOS DO VEÍCULO", Bold) << cell(30, 1, "Parágrafo 2º - Veículo Contratado")
      << veiculoDasClausulas("Veiculo", 31, "   Renavam nº             : ")
      << cell(37, 1, "Parágrafo 3º - Veículo Contratado - Carreta / Carroceria")
      << veiculoDasClausulas("SegundoVeiculo", 38, "   Renavan nº             : ");
    l << cell(44, 1, "Cláusula 4ª - DAS OBRIGAÇÕES DO CONTRATADO", Bold) << trechoDasClausulas("Obrigacoes", 45)
      << cell(46, 1, "tas Fiscais mencionadas no(s) manifesto(s) de Transporte de Carga de nº(s) ")
      << Lines{.list = QStringLiteral("ViagemManifesto"),
               .item = col(QStringLiteral("FilialDestino")) + "-" + col(QStringLiteral("Manifesto")),
               .firstLine = 46, .column = 76, .style = Bold};
    // G: the line after the last manifest
    l << linhaDepoisDaLista(QStringLiteral("ViagemManifesto"), 46) << cell(run(-1), 87, " até o destino,");
    // The distances count from the line after the last manifest, while run(-1) above is the last
    // manifest's own line. With three manifests the running line is 49, Paragrafo5 starts on 50
    // and Paragrafo8 ends on 62, just above the footer.
    l << trechoDasClausulas("Paragrafo5", run(1)) << trechoDasClausulas("Paragrafo6", run(5))
      << trechoDasClausulas("Paragrafo7", run(9)) << trechoDasClausulas("Paragrafo8", run(12));
    l << rodapeDasClausulas("01/03");
    return l;
}

QList<LayoutItem> pagina2DasClausulas()
{
    QList<LayoutItem> l{novaPaginaDasClausulas()};
    l << trechoDasClausulas("Paragrafo9", 1) << trechoDasClausulas("Clausula5", 4) << trechoDasClausulas("Paragrafo10", 5)
      << trechoDasClausulas("Paragrafo11", 8) << trechoDasClausulas("Paragrafo12", 11);
    // The price sentence is built to fixed widths: 15 + 1 + 2 characters for the destination and
    // 10 for ", é de R$ " make 28, so the amount printed by the custom item below begins at column
    // 29.
    l << cell(14, 1, "Cláusula 6ª - DO FRETE CONTRATADO - VALOR", Bold)
      << cell(15, 1, "Parágrafo 13° - O valor do frete contratado para o Transporte Rodoviário de Carga da Origem " +
                         padDasClausulas(20, deDasClausulas("FilialOrigem", "Cidade")) + "-" +
                         padDasClausulas(2, deDasClausulas("FilialOrigem", "Uf")) + " até o Destino")
      << cell(16, 1, padDasClausulas(15, deDasClausulas("FilialDestino", "Cidade")) + "-" +
                         padDasClausulas(2, deDasClausulas("FilialDestino", "Uf")) + ", é de R$ ")
      << custom(QStringLiteral("frete"), [](LayoutContext &c) {
             // The cast holds because montaContratoDeClausulas() renders with a FonteDoContrato;
             // rendering this layout from another kind of source would be undefined behaviour.
             const data::ClientDataSet &l = *static_cast<const FonteDoContrato &>(c.source).form().ClientDataSet_Lancamento;
             // A closed entry dataset counts as zero, and its aggregate is not read.
             const double total = l.active() ? l.aggregateValue(QStringLiteral("TotalCredito")).toDouble() : 0.0;
             c.job.printNumber(16, 29, QStringLiteral("##,##0.00"), total);
             // The amount in words is cut to 89 characters: with the opening bracket at column 39
             // the text fills 40 to 128 and the closing bracket lands on 129, the last column.
             c.job.print(16, 39, u'(' + shell::ValorPorExtenso(total).left(89) + u')');
         })
      << cell(17, 1, "Ficando assim estabelecido:") << lancamentosDoInstrumento0003(19);
    // F: the line after the last entry
    l << linhaDepoisDaLista(QStringLiteral("Lancamento"), 21);
    // These blocks move down with the entries. With five entries the running line is 21 + 5 = 26,
    // so Paragrafo14 starts on 30 and the five lines of Paragrafo21 fill 58 to 62, just above the
    // footer. A block that gains a line needs the distances of those after it checked.
    l << trechoDasClausulas("Paragrafo14", run(4)) << trechoDasClausulas("Paragrafo15", run(7))
      << trechoDasClausulas("Paragrafo16", run(10)) << trechoDasClausulas("Clausula7", run(15))
      << trechoDasClausulas("Paragrafo17", run(16)) << trechoDasClausulas("Clausula8", run(19))
      << trechoDasClausulas("Paragrafo18", run(20)) << trechoDasClausulas("Clausula9", run(23))
      << trechoDasClausulas("Paragrafo19", run(24)) << trechoDasClausulas("Paragrafo20", run(28))
      << trechoDasClausulas("Paragrafo21", run(32));
    l << rodapeDasClausulas("02/03");
    return l;
}

QList<LayoutItem> pagina3DasClausulas()
{
    QList<LayoutItem> l{novaPaginaDasClausulas()};
    l << trechoDasClausulas("Clausula10", 1) << trechoDasClausulas("Paragrafo22", 2) << trechoDasClausulas("Clausula11", 5)
      << trechoDasClausulas("Paragrafo23", 6);
    l << cell(10, 1, "OBSERVAÇÕES", Bold)
      << Lines{.list = QStringLiteral("Observacao"), .item = col(QStringLiteral("Observacao")), .firstLine = 12, .column = 1,
               .style = Bold};
    // E: the line after the last observation
    l << linhaDepoisDaLista(QStringLiteral("Observacao"), 12);
    // With ten observations the running line is 22, the signature rules fall on 61 and the last
    // line on 62, just above the footer. The company name is padded to 40 and followed by 24
    // blanks, so the driver's name starts at column 65, in line with the second rule. The date is
    // the DataDoServidor value that montaContratoDeClausulas() supplies.
    l << cell(run(30), 1, "Por estarem ambas as partes de acordo com o descrito acima assinam este contrato em duas vias de igual teor.")
      << cell(run(32), 1, trim(deDasClausulas("FilialOrigem", "Cidade")) + "-" + deDasClausulas("FilialOrigem", "Uf") + " " +
                              lookupColumn(QStringLiteral("DataDoServidor"), 0))
      << cell(run(34), 1, padDasClausulas(40, deDasClausulas("Filial", "RazaoSocial")) + QString(24, u' ') +
                              deDasClausulas("Motorista", "Nome"))
      << cell(run(39), 1, reguaDasClausulas(40)) << cell(run(39), 65, reguaDasClausulas(40))
      << cell(run(40), 1, "C.N.P.J: " + fld(QStringLiteral("Sessao.CnpjEmpresa")) + QString(35, u' ') + "C.P.F: " +
                              deDasClausulas("Motorista", "CnpjCpf"));
    l << rodapeDasClausulas("03/03");
    return l;
}

const TextLayout &contratoDeClausulas()
{
    // Built on the first print and shared by all later ones, so nothing that belongs to a single
    // contract may be stored in it. Such values come in while rendering, through fields, look-ups
    // and predicates.
    static const TextLayout l{[] {
                                  LayoutPage p;
                                  p.lines = 66;
                                  // The same 129 as the horizontal rules and the bracketed amount
                                  // on page 2; a change here has to be carried over to them.
                                  p.columns = 129;
                                  p.pitch = print::Pitch::S17cpp;
                                  p.lpi = print::LinesPerInch::Seis;
                                  // Epson unless the predicate "ZNQ" holds, in which case the
                                  // graphic printer model is used. The name must match the
                                  // predicate added in montaContratoDeClausulas().
                                  p.printer = Choice<print::PrinterModel>(print::PrinterModel::Epson,
                                                                          {{QStringLiteral("ZNQ"), print::PrinterModel::Grafico}});
                                  p.zoom = -1;
                                  p.alwaysPreview = true;
                                  p.title = "CFV NR: " + fld(QStringLiteral("Contrato"));
                                  return p;
                              }(),
                              pagina1DasClausulas() + pagina2DasClausulas() + pagina3DasClausulas()};
    return l;
}

} // namespace

QStringList trechoDoContratoDeClausulas(const QString &trecho)
{
    // Finds the block by name and takes each line from the installation if it has one there,
    // otherwise from the default, so a block can mix both. The result has as many lines as the
    // default.
    for (const TrechoDasClausulas &t : trechosDasClausulas()) {
        if (QLatin1String(t.nome) != trecho)
            continue;
        QStringList l;
        for (int i = 0; i < t.linhas.size(); ++i) {
            // Keys count from 1 while the index counts from 0: index 0 of Paragrafo5 is
            // "Paragrafo5.1". An empty installation text counts as absent, so it brings the
            // default back and cannot be used to blank a line.
            const QString proprio = textoDoContratoNaInstalacao(SecaoDasClausulas, trecho + u'.' + QString::number(i + 1));
            l << (proprio.isEmpty() ? QString::fromUtf8(t.linhas[i]) : proprio);
        }
        return l;
    }
    // An unknown name gives an empty list, which the cells turn into empty text through value(i).
    return {};
}

print::TextJob montaContratoDeClausulas(TForm_Cfv &form, const shell::TConfig &config, bool ComAcento)
{
    FonteDoContrato fonte(form, config);
    // The predicate keeps a pointer, not a copy. That is enough because the source lives in this
    // function and the rendering ends before it returns.
    const shell::TConfig *k = &config;
    fonte.addPredicate(QStringLiteral("ZNQ"), [k] { return k->NomeFantasia.trimmed() == QLatin1String("ZNQ"); });
    // read before anything is rendered: a failure abandons the print
    const QString hoje = dataDoServidorDoContrato();
    // The date is captured by value, so the look-up gives the same text however often it is asked
    // and does not go back to the server.
    fonte.addLookup(QStringLiteral("DataDoServidor"), [hoje] { return QStringList{hoje}; });
    print::TextJob job = renderLayout(contratoDeClausulas(), fonte, true);
    // A reference into the job, so the changes below apply to it directly. They have to be made
    // before the caller closes the job.
    print::TextSettings &s = job.settings();
    s.accents = ComAcento ? print::Accents::Transliterate : print::Accents::WithoutAccents;
    s.preview.look = print::PageLook::Ruled;   // the paper's edges
    return job;
}

void registraContratoDeClausulas()
{
    // The form, the accent choice and the configuration are taken at print time, not at
    // registration. The last flag is not used by this layout.
    defineLayoutDeContrato(QStringLiteral("0001"), [](TForm_Cfv &form, bool ComAcento, bool) {
        print::TextJob job = montaContratoDeClausulas(form, shell::Config(), ComAcento);
        // The result of closing the job becomes the result of the print.
        return job.close();
    });
}

} // namespace cv::contracts::printouts
