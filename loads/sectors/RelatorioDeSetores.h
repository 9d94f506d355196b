#pragma once
// The sector report by delivering branch, city or kind ("Relatório de Setores", 125 columns at
// 17 cpi): its statement from the screen's choice, every value a parameter, and its pages.

#include "shell/MolduraDosRelatorios.h"

#include <QList>
#include <QString>

namespace cv::print { class TextJob; }

namespace cv::loads::sectors {

enum class ImprimirPor { Filial, Cidade, TipoDeSetor };

struct EscolhaDoRelatorioDeSetores {
    ImprimirPor por = ImprimirPor::Filial;
    QString filial;        // the branch item ("01-SPO"); empty: every branch ("TODAS")
    QString cidade;        // the city code found by "OK"
    QString tipo, uf;      // the kind's first 3 characters, the state (empty: any)
};

struct ConsultaDeSetores {
    shell::ConsultaDoRelatorio consulta;
    QString titulo, semRegistros;
};
ConsultaDeSetores consultaDeSetores(const EscolhaDoRelatorioDeSetores &e);

struct SetorDoRelatorio {
    QString tipo, cidadeCodigo, codigo, bairro, filialDestino, uf, cidade;
};

// The pages: the header on each (the server's time stamp, the title, the page number), two
// sectors a line, a new page when line 63 is passed or the delivering branch changes.
void imprimeSetores(print::TextJob &job, const QString &dataHora, const QString &titulo, const QList<SetorDoRelatorio> &setores);

} // namespace cv::loads::sectors
