#include "service/FichaDeAtendimento.h"

#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "shell/Impressao.h"

#include "service/Textos.h"

namespace cv::service {

namespace {

// An invalid date becomes an empty text, so the label is still printed with nothing after it. In
// the mask mm is the month and nn the minutes.
QString dataHora(const QDateTime &d) { return d.isValid() ? text::formatDateTime(u"dd/mm/yyyy hh:nn:ss", d) : QString(); }
QString data(const QDateTime &d) { return d.isValid() ? text::dateToStr(d.date()) : QString(); }

} // namespace

QString tituloDaFicha(const FichaDeAtendimento &f)
{
    // Branch " 01 " and number "1234" give "01-1234", so a CTRC complaint reads "RECLAMAÇÃO REF.
    // CONHECIMENTO NÚMERO 01-1234". A type other than COLETA and CTRC drops the number.
    const QString doc = f.filialDocumento.trimmed() + u'-' + f.documento.trimmed();
    const QString de = f.informacao ? u8("PEDIDO DE INFORMAÇÃO") : u8("RECLAMAÇÃO");
    if (f.tipo.trimmed() == QLatin1String("COLETA"))
        return de + u8(" REF. COLETA NÚMERO ") + doc;
    if (f.tipo.trimmed() == QLatin1String("CTRC"))
        return de + u8(" REF. CONHECIMENTO NÚMERO ") + doc;
    return de + u8(" DE OUTRA NATUREZA");
}

QString situacaoDoDocumento(const FichaDeAtendimento &f)
{
    // A valid collection date replaces the situation text; without it the situation is shown. The
    // bill below works alike, with the forecast standing in for the delivery date.
    if (f.tipo.trimmed() == QLatin1String("COLETA"))
        return u8("COLETA EMITIDA EM ") + dataHora(f.pedidoDataHora)
               + (f.dataDaColeta.isValid() ? u8(" COLETA EFETUADA EM ") + data(f.dataDaColeta)
                                           : u8(" SITUACAO DA COLETA ->") + f.situacaoDaColeta.trimmed());
    if (f.tipo.trimmed() == QLatin1String("CTRC"))
        return u8("CONHECIMENTO EMITIDO EM ") + dataHora(f.dataDeEmissao)
               + (f.dataDeEntrega.isValid() ? u8(" CONHECIMENTO ENTREGUE EM ") + data(f.dataDeEntrega)
                                            : u8(" PREVISÃO DE ENTREGA DO CONHECIMENTO ") + data(f.previsaoDeEntrega));
    return {};
}

print::PageDocument fichaDeAtendimento(const FichaDeAtendimento &f)
{
    print::PageSetup setup = print::PageSetup::a4();
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = u8("Relatório de Atendimento ao Cliente");
    return print::drawPages(setup, [&](print::Canvas &c) {
        shell::TImpressao p;
        p.DefineSistema(&c);
        p.DefineLarguraDaColuna(1);
        p.DefineAlturaDaLinha(4);
        p.LinhaHorizontal(true, 1, 1, 204);
        p.LinhaHorizontal(true, 70, 1, 204);
        p.LinhaVertical(true, 1, 1, 70);
        p.LinhaVertical(true, 204, 1, 70);
        p.ImprimeNegrito(f.empresa.trimmed(), 2, 2);
        p.ImprimeNegrito(u8("Impresso em ") + dataHora(f.impressoEm), 2, 138);
        p.ImprimeNegrito(u8("RELATÓRIO DE ATENDIMENTO AO CLIENTE"), 3, 65);
        p.LinhaHorizontal(true, 4, 1, 204);
        p.ImprimeNegrito(u8("SITUAÇÃO (") + f.situacao.trimmed() + u')', 5, 9);
        p.ImprimeNegrito(u8("NÚMERO DA RECLAMAÇÃO:  ") + f.controle, 5, 130);
        p.LinhaHorizontal(true, 6, 1, 204);
        p.Imprime(u8("CLIENTE           : ") + f.razaoSocial, 8, 10);
        p.Imprime(u8("CONTATO           : ") + f.contato, 9, 10);
        p.Imprime(u8("DATA/HORA ABERTURA: ") + dataHora(f.dataHora), 10, 10);
        p.Imprime(u8("TELEFONE : ") + f.telefone, 10, 120);
        p.Imprime(u8("ASS. COMERCIAL    : ") + f.assComercial, 12, 10);
        p.Imprime(u8("UNIDADE  : ") + f.assComercialUnidade, 12, 120);
        p.Imprime(u8("RESPONSÁVEL GERAL : ") + f.responsavelGeral, 13, 10);
        p.LinhaHorizontal(true, 15, 1, 204);
        p.ImprimeNegrito(tituloDaFicha(f), 16, 10);
        p.ImprimeNegrito(situacaoDoDocumento(f), 17, 10);
        p.ImprimeNegrito(u8("TIPO RECLAMAÇÃO -> ") + f.descricaoDoTipo, 18, 10);
        // the lines run on; a line number above 70 begins a new page at line 1
        int linha = 20;
        const auto corpo = [&](const QStringList &linhas) {
            for (const QString &l : linhas) {
                if (linha > 70) {
                    p.NovaPagina();
                    linha = 1;
                }
                p.Imprime(l.left(80), linha, 10);
                ++linha;
            }
        };
        corpo(f.reclamacao);
        // Holds the first free line after the complaint. Three complaint lines fill 20 to 22, so i
        // is 23, the PROCEDENTE line goes to 25 and its rule to 26.
        const int i = linha;
        p.ImprimeNegrito(u8("INFORMAÇÃO PROCEDENTE (") + f.procede.trimmed() + u')', i + 2, 10);
        p.LinhaHorizontal(true, i + 3, 1, 204);
        // Continuing that case, no solution leaves fim at 27 and CONCLUSÃO at 28. Two solution
        // lines go to 29 and 30, the rule to 31, and CONCLUSÃO to 32.
        int fim = i + 4;
        if (!f.solucao.isEmpty()) {
            p.ImprimeNegrito(u8("SOLUÇÃO"), i + 4, 10);
            linha = i + 6;
            corpo(f.solucao);
            p.LinhaHorizontal(true, linha, 1, 204);
            fim = linha;
        }
        p.ImprimeNegrito(u8("CONCLUSÃO"), fim + 1, 10);
        p.Imprime(u8("DATA/HORA CONCLUSÃO ->  "), fim + 3, 10);
        // dataDaConclusao decides whether a moment is printed, but the text comes from
        // dataHoraDaConclusao.
        if (f.dataDaConclusao.isValid())
            p.Imprime(dataHora(f.dataHoraDaConclusao), fim + 3, 62);
        p.Imprime(u8("RESPONSÁVEL         ->   ") + f.responsavelConclusao.trimmed(), fim + 4, 10);
    });
}

} // namespace cv::service
