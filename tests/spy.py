"""Stand-ins that note everything a module does to the host's objects."""

import operator


class Trace:
    """The accesses made to a group of spies, each noted as the expression that makes it.

    Whatever an access yields is spied on in turn, except None and the `plain` types.
    """

    def __init__(self, plain=()):
        self.steps = []
        self.plain = (type(None), Spy, *plain)

    def spy(self, label, value):
        return value if isinstance(value, self.plain) else Spy(self, label, value)

    def perform(self, step, operation):
        self.steps.append(step)
        return operation()


def call(method, arguments=""):
    """The two steps that a call of a spy's method leaves in a trace."""
    return [method, f"{method}({arguments})"]


def access(template, operation, spy_on_result=True):
    def method(self, *others):
        labels = [o._label if isinstance(o, Spy) else repr(o) for o in (self, *others)]
        values = [o._value if isinstance(o, Spy) else o for o in (self, *others)]
        step = template.format(labels[0], ", ".join(labels[1:]))
        result = self._trace.perform(step, lambda: operation(*values))
        return self._trace.spy(step, result) if spy_on_result else result

    return method


class Spy:
    def __init__(self, trace, label, value):
        self._trace, self._label, self._value = trace, label, value

    def __repr__(self):
        return self._label

    def __getattr__(self, name):
        return access("{}." + name, operator.attrgetter(name))(self)

    __call__ = access("{}({})", lambda function, *args: function(*args))
    __getitem__ = access("{}[{}]", operator.getitem)
    __setitem__ = access("{}.__setitem__({})", operator.setitem)
    __iter__ = access("iter({})", iter)
    __next__ = access("next({})", next)
    __eq__ = access("{} == {}", operator.eq)
    __ne__ = access("{} != {}", operator.ne)
    __gt__ = access("{} > {}", operator.gt)
    __add__ = access("{} + {}", operator.add)
    __sub__ = access("{} - {}", operator.sub)
    __rsub__ = access("{1} - {0}", lambda right, left: left - right)
    __truediv__ = access("{} / {}", operator.truediv)
    __bool__ = access("bool({})", bool, spy_on_result=False)
    __contains__ = access("{1} in {0}", operator.contains, spy_on_result=False)
    __len__ = access("len({})", len, spy_on_result=False)
    __int__ = access("int({})", int, spy_on_result=False)
    __index__ = access("index({})", operator.index, spy_on_result=False)
    __str__ = access("str({})", str, spy_on_result=False)
    __format__ = access("format({})", format, spy_on_result=False)
